#include "ui/ImageTesmar.h"

#include <QImage>
#include <QPainter>

#include "render/Painters.h"

namespace {

// The text keeps this far from the corner's edges.
constexpr int StatusMargin = 6;

QRect StatusRect()
{
    const tesmar::PictureArea& corner = tesmar::StatusCorner;
    return QRect(corner.x, corner.y, corner.width, corner.height)
        .adjusted(StatusMargin, StatusMargin, -StatusMargin, -StatusMargin);
}

}  // namespace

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

void TImageTesmar::SetStatus(const QStringList& lines)
{
    if (lines == status_) return;
    status_ = lines;
    const tesmar::PictureArea& corner = tesmar::StatusCorner;
    update(corner.x, corner.y, corner.width, corner.height);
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
    if (status_.isEmpty()) return;
    // The form's own font and text colour, over the picture's background.
    painter.setFont(window()->font());
    painter.setPen(window()->palette().color(QPalette::WindowText));
    painter.setClipRect(StatusRect());
    painter.drawText(StatusRect(), Qt::AlignLeft | Qt::AlignTop, status_.join(QLatin1Char('\n')));
}
