// SPDX-License-Identifier: MIT
#pragma once

#include "window_design.h"

#include <QScrollBar>

namespace ovinta {

// A horizontal scroll bar of the window's description that behaves as a
// classic desktop scroll bar: its keys move it as the model's `ScrollKey`s
// do, and it raises the classic pair of events, Scroll for each step of a
// dragged thumb and Change for every other change and for the thumb's release.
class ClassicScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    ClassicScrollBar(const design::ScrollBarDesign& design, QWidget* parent);

  Q_SIGNALS:
    void changed();
    void scrolled();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void RaiseChangeOrScroll();

    const design::ScrollBarDesign& barDesign;
};

}  // namespace ovinta
