// SPDX-License-Identifier: MIT
#include "spoken_announcement.h"

#include "accessible_factory.h"
#include "platform.h"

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
    setFixedSize(0, 0);  // nobody sees it
    hide();
    delivery.setSingleShot(true);
    delivery.setInterval(0);
    connect(&delivery, &QTimer::timeout, this, [this] { platform::Speak(*this, lastSaid); });
}

void SpokenAnnouncement::SayResult(const QString& result, const QString& listChoice) {
    if (listChoice.isEmpty() || platform::ScreenReadersReadListChoices()) {
        SayIfNew(result);
    } else {
        SayIfNew(listChoice + QStringLiteral(", ") + result);  // the new choice first
    }
}

void SpokenAnnouncement::SayListChoice(const QString& choice) {
    if (!platform::ScreenReadersReadListChoices()) {
        Say(choice);
    }
}

void SpokenAnnouncement::Say(const QString& words) {
    lastSaid = words;
    // Before the window is on the screen there is no change to tell: the
    // screen reader presents the window as it finds it.
    const QWindow* shown = window()->windowHandle();
    if (shown && shown->isExposed()) {
        delivery.start();
    }
}

void SpokenAnnouncement::SayIfNew(const QString& words) {
    if (words != lastSaid) {
        Say(words);
    }
}

}  // namespace ovinta
