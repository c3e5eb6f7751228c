// SPDX-License-Identifier: MIT
#pragma once

#include "window_behaviour.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace ovinta {

// Tells a screen reader in words what it would not say by itself: every new
// result, which never has the focus, and, where the platform's screen readers
// do not read it themselves, the list's choice.
//
// The words are composed here, once for every platform; how they reach the
// screen reader is each platform's own (`platform::Speak`). Each platform's
// accessibility bridge understands only one way of announcing: Orca speaks a
// notification as it is shown, Windows screen readers a UI Automation
// notification event. Raising both everywhere would have each bridge warn of
// the other's event, or Windows repeat the list's choice that it already
// reads, so each platform folder holds its own way of speaking.
class SpokenAnnouncement : public QWidget {
    Q_OBJECT

  public:
    explicit SpokenAnnouncement(QWidget* parent);

    // A new result in words. `listChoice` is the list's entry where the change
    // came from the list with the focus, else empty. Says nothing when the
    // words are those said last.
    void SayResult(const QString& result, const QString& listChoice);
    // The list has taken the focus, showing `choice`.
    void SayListChoice(const QString& choice);

  private:
    void Say(const QString& words, bool again);

    behaviour::Speech speech;
    // The words go out once the event loop has sent what the control itself
    // tells the screen reader about the same key, so that comes first.
    QTimer delivery;
};

}  // namespace ovinta
