// SPDX-License-Identifier: MIT
#include "seconds_scroll_bar.h"

#include <QKeyEvent>

namespace ovinta {

SecondsScrollBar::SecondsScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void SecondsScrollBar::keyPressEvent(QKeyEvent* event) {
    // QScrollBar inverts its controls so that the wheel scrolls as in a view;
    // that also turns Left, Up and Page Up toward the maximum.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            return;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            return;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            return;
        default:
            QScrollBar::keyPressEvent(event);
    }
}

}  // namespace ovinta
