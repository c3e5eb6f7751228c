// SPDX-License-Identifier: MIT
#include "spoken_announcement.h"

#include "accessible_factory.h"

#include <QAccessibleWidget>
#include <QWindow>

namespace ovinta {

namespace {

class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

}  // namespace

SpokenAnnouncement::SpokenAnnouncement(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactory<SpokenAnnouncement, NotificationAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();  // until there is something to say
    appearance.setSingleShot(true);
    appearance.setInterval(0);
    connect(&appearance, &QTimer::timeout, this, &SpokenAnnouncement::Appear);
}

void SpokenAnnouncement::Say(const QString& text) {
    setAccessibleName(text);
    // Before the window is on the screen there is no change to tell: the
    // screen reader presents the window as it finds it.
    const QWindow* shown = window()->windowHandle();
    if (shown && shown->isExposed()) {
        appearance.start();
    }
}

void SpokenAnnouncement::SayIfNew(const QString& text) {
    if (text != accessibleName()) {
        Say(text);
    }
}

void SpokenAnnouncement::Appear() {
    hide();
    show();
}

}  // namespace ovinta
