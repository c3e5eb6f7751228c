// SPDX-License-Identifier: MIT
#include "classic_scroll_bar.h"

#include "window_behaviour.h"

#include <QKeyEvent>

#include <optional>

namespace ovinta {

namespace {

// Qt's name of each key the model moves a scroll bar by.
struct KeyOfBar {
    Qt::Key qt;
    behaviour::ScrollKey bar;
};
constexpr KeyOfBar BarKeys[] = {
    {Qt::Key_Left, behaviour::ScrollKey::Left},     {Qt::Key_Up, behaviour::ScrollKey::Up},
    {Qt::Key_Right, behaviour::ScrollKey::Right},   {Qt::Key_Down, behaviour::ScrollKey::Down},
    {Qt::Key_PageUp, behaviour::ScrollKey::PageUp}, {Qt::Key_PageDown, behaviour::ScrollKey::PageDown},
    {Qt::Key_Home, behaviour::ScrollKey::Home},     {Qt::Key_End, behaviour::ScrollKey::End},
};

std::optional<behaviour::ScrollKey> ScrollKeyOf(int key) {
    for (const KeyOfBar& known : BarKeys) {
        if (known.qt == key) {
            return known.bar;
        }
    }
    return std::nullopt;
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
