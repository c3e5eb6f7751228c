// SPDX-License-Identifier: MIT
#include "spoken_announcement.h"

#include <QAccessibleWidget>
#include <QWindow>

namespace ovinta {

namespace {

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenAnnouncement::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

SpokenAnnouncement::SpokenAnnouncement(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(NotificationFactory), true);
    Q_UNUSED(installed);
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
