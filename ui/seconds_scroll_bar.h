// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

namespace ovinta {

// A horizontal scroll bar whose keys move as a classic desktop scroll bar's:
// Left and Up toward the minimum, Right and Down toward the maximum, Page Up
// and Page Down one track step left and right, Home and End to the ends.
//
// Its range holds thousands of seconds on a hundred-odd pixels, so most steps
// leave the thumb where it is drawn; it repaints only when the picture changes.
class SecondsScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit SecondsScrollBar(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    struct Picture {
        QRect thumb;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Picture& other) const {
            return thumb == other.thumb && atMinimum == other.atMinimum && atMaximum == other.atMaximum;
        }
    };
    Picture CurrentPicture() const;

    Picture painted;  // what the last paint showed
};

}  // namespace ovinta
