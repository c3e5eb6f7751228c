// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

namespace ovinta {

// A horizontal scroll bar whose keys move as a classic desktop scroll bar's:
// Left and Up toward the minimum, Right and Down toward the maximum, Page Up
// and Page Down one track step left and right, Home and End to the ends.
class SecondsScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit SecondsScrollBar(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ovinta
