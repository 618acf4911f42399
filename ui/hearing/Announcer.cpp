/*
 * Shows each text as a fresh child widget that deletes itself by timer.
 */
#include "ui/hearing/Announcer.h"

#include <QTimer>

TAnnouncement::TAnnouncement(QWidget* parent, const QString& text)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    setAccessibleName(text);
    // With this as its receiver, the timer lapses if the parent goes first.
    QTimer::singleShot(AnnouncementLifetime, this, &QObject::deleteLater);
}

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
}

void TAnnouncer::Announce(const QString& text)
{
    lastTold_ = text;
    (new TAnnouncement(this, text))->show();
}
