// SPDX-License-Identifier: MIT
#include "spoken_announcement.h"

#include "accessible_factory.h"
#include "platform.h"

#include <QAccessibleWidget>
#include <QWindow>

#include <utility>

namespace ovinta {

namespace {

// Turns results and list choices into words and hands them to the platform's screen readers,
// dropping repeated results. Both public calls go through Say, which stores the words in `speech`
// and starts a zero-length timer. The timer reads the text back from there, so calls made before
// it fires end in one announcement, with the latest words.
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
    connect(&delivery, &QTimer::timeout, this,
            [this] { platform::Speak(*this, QString::fromStdString(speech.lastSaid)); });
}

void SpokenAnnouncement::SayResult(const QString& result, const QString& listChoice) {
    if (listChoice.isEmpty() || platform::ScreenReadersReadListChoices()) {
        Say(result, false);
    } else {
        // The joined text is what Say compares with the last words, so a new choice is spoken even
        // where the result stays the same.
        Say(listChoice + QStringLiteral(", ") + result, false);  // the new choice first
    }
}

void SpokenAnnouncement::SayListChoice(const QString& choice) {
    if (!platform::ScreenReadersReadListChoices()) {
        Say(choice, true);
    }
}

void SpokenAnnouncement::Say(const QString& words, bool again) {
    // The handle is null until the top-level window has been created; that counts as not shown.
    const QWindow* shown = window()->windowHandle();
    behaviour::SpeechStep step = behaviour::Speak(speech, words.toStdString(), shown && shown->isExposed(), again);
    speech = std::move(step.after);
    if (step.sayNow) {
        delivery.start();
    }
}

}  // namespace ovinta
