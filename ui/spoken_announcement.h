// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>

namespace ovinta {

// Tells a screen reader a new result or choice in words, as it comes.
//
// Qt 6.4 has no announcement event, and Orca 43 speaks a changed name only for
// the object that has the focus, which the result never has. Orca does speak a
// notification the moment it is shown: so this is an accessible notification
// of no size, which nobody sees, shown anew with each text.
class SpokenAnnouncement : public QWidget {
    Q_OBJECT

  public:
    explicit SpokenAnnouncement(QWidget* parent);

    void Say(const QString& text);
    // Says nothing when `text` is what was said last.
    void SayIfNew(const QString& text);

  private:
    void Appear();

    // The notification appears once the event loop has sent what the control
    // itself tells the screen reader about the same key, so that comes first.
    QTimer appearance;
};

}  // namespace ovinta
