#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader what an operation did, once it has ended. A screen reader speaks a
// notification whenever it is shown, wherever the keyboard focus is, so each announcement
// shows it again. It has no size: nothing of it is ever seen on the screen.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    // Once per operation, when it has ended: a screen reader cuts short what it is saying for
    // a new announcement, so an operation's words belong in one text.
    void Announce(const QString& text);
};
