#include "ui/Announcer.h"

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    // The words first, then shown once more: the screen reader reads them when it is shown,
    // the same words again as well.
    setAccessibleName(text);
    hide();
    show();
}
