#include "ui/ImageTesmar.h"

#include <QImage>
#include <QPainter>

TImageTesmar::TImageTesmar(QWidget* parent)
    : QWidget(parent)
{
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
