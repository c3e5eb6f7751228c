// SPDX-License-Identifier: MIT
#include "decorative_picture.h"

#include "accessible_factory.h"

#include <QAccessibleWidget>

namespace ovinta {

namespace {

// Hides a picture label from assistive technology through an accessible interface of its own; the
// label's constructor hands both classes to the accessible factory.
class DecorativeAccessible : public QAccessibleWidget {
  public:
    explicit DecorativeAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        // Starts from the widget's own state, so flags other than these two stay as Qt reports
        // them.
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

}  // namespace

DecorativePicture::DecorativePicture(QWidget* parent) : QLabel(parent) {
    InstallAccessibleFactory<DecorativePicture, DecorativeAccessible>();
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ovinta
