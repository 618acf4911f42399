#pragma once

#include <QString>
#include <QWidget>
#include <chrono>

// How long an announcement keeps its words after it is shown. A screen reader reads them only
// when it gets round to the event, later on a busy machine; long after this, newer
// announcements have overtaken it, and the ones kept stay few.
inline constexpr std::chrono::milliseconds AnnouncementLifetime{10'000};

// One announcement: a notification with words of its own, released after its lifetime. It has
// no size: nothing of it is ever seen on the screen.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    TAnnouncement(QWidget* parent, const QString& text);
};

// Tells a screen reader what an operation did, once it has ended. A screen reader speaks a
// notification when it is shown, wherever the keyboard focus is, and reads its words when it
// gets to the event: each announcement is a notification of its own, so that the next one
// cannot change its words before they are read.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    // Once per operation, when it has ended: a screen reader cuts short what it is saying for
    // a new announcement, so an operation's words belong in one text.
    void Announce(const QString& text);

    // The words announced last, to be said again; none before the first.
    const QString& LastTold() const { return lastTold_; }

private:
    QString lastTold_;
};
