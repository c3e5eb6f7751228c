// SPDX-License-Identifier: MIT
#include "classic_scroll_bar.h"

#include "window_behaviour.h"

#include <QKeyEvent>

#include <optional>

namespace ovinta {

namespace {

std::optional<behaviour::ScrollKey> ScrollKeyOf(int key) {
    using behaviour::ScrollKey;
    switch (key) {
        case Qt::Key_Left:
            return ScrollKey::Left;
        case Qt::Key_Up:
            return ScrollKey::Up;
        case Qt::Key_Right:
            return ScrollKey::Right;
        case Qt::Key_Down:
            return ScrollKey::Down;
        case Qt::Key_PageUp:
            return ScrollKey::PageUp;
        case Qt::Key_PageDown:
            return ScrollKey::PageDown;
        case Qt::Key_Home:
            return ScrollKey::Home;
        case Qt::Key_End:
            return ScrollKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

ClassicScrollBar::ClassicScrollBar(const design::ScrollBarDesign& design, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), barDesign(design) {
    setRange(design.minimum, design.maximum);
    // Qt's own presses on the arrows and the trough step by these.
    setSingleStep(design.arrowStep);
    setPageStep(design.trackStep);
    setValue(design.initialValue);
    connect(this, &QScrollBar::valueChanged, this, &ClassicScrollBar::RaiseChangeOrScroll);
    connect(this, &QScrollBar::sliderReleased, this, &ClassicScrollBar::changed);
}

void ClassicScrollBar::RaiseChangeOrScroll() {
    if (isSliderDown()) {
        Q_EMIT scrolled();
    } else {
        Q_EMIT changed();
    }
}

// QScrollBar inverts its keys so that the wheel scrolls as in a view, which
// turns Left, Up and Page Up toward the maximum; the model's keys do not.
void ClassicScrollBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<behaviour::ScrollKey> key = ScrollKeyOf(event->key());
    if (!key) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    setValue(behaviour::ValueAfter(barDesign, static_cast<std::int16_t>(value()), *key));
    event->accept();
}

}  // namespace ovinta
