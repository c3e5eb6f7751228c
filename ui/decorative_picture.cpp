// SPDX-License-Identifier: MIT
#include "decorative_picture.h"

#include <QAccessibleWidget>

namespace ovinta {

namespace {

// Hides the picture from screen readers: no role, no text, and a state marked invisible while the
// widget itself stays on screen.
class DecorativeAccessible : public QAccessibleWidget {
  public:
    explicit DecorativeAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* DecorativeFactory(const QString& className, QObject* object) {
    // Qt offers class names here for objects of every kind; null leaves the others to their usual
    // interfaces. The widget check makes the cast below valid.
    if (className == QLatin1String(DecorativePicture::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new DecorativeAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

DecorativePicture::DecorativePicture(QWidget* parent) : QLabel(parent) {
    // A static local, so the factory is installed once, with the first picture, however many
    // follow.
    static const bool installed = (QAccessible::installFactory(DecorativeFactory), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ovinta
