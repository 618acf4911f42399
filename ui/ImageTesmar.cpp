#include "ui/ImageTesmar.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

namespace {

// Assistive technology sees the picture as an image, read out by its name and description.
QAccessibleInterface* AccessiblePicture(const QString& className, QObject* object)
{
    if (className != QLatin1String(TImageTesmar::staticMetaObject.className()) || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

TImageTesmar::TImageTesmar(QWidget* parent)
    : QWidget(parent)
{
    [[maybe_unused]] static const bool accessibleAsImage = (QAccessible::installFactory(AccessiblePicture), true);
    // Every pixel is painted from the picture, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

tesmar::Picture& TImageTesmar::Canvas()
{
    if (!picture_) picture_.emplace(width(), height());
    return *picture_;
}

void TImageTesmar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The picture's pixels already have the 0xFFRRGGBB layout of a 32-bit RGB image.
    const QImage image(reinterpret_cast<const uchar*>(picture_->Pixels()), picture_->Width(), picture_->Height(),
                       picture_->Width() * static_cast<int>(sizeof(tesmar::Pixel)), QImage::Format_RGB32);
    painter.drawImage(0, 0, image);
}
