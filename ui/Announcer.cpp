#include "ui/Announcer.h"

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    setAccessibleName(text);
    hide();
    show();
}
