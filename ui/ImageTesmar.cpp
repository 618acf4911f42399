#include "ui/ImageTesmar.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>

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
    // Below a ratio of 1 Qt shrinks the picture drawn for logical pixels, as it always has.
    if (!picture_) picture_.emplace(width(), height(), std::max(1.0, devicePixelRatioF()));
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
    QImage image(reinterpret_cast<const uchar*>(picture_->Pixels()), picture_->Width(), picture_->Height(),
                 picture_->Width() * static_cast<int>(sizeof(tesmar::Pixel)), QImage::Format_RGB32);
    const QTransform toDevice = painter.deviceTransform();
    if (qFuzzyCompare(toDevice.m11(), picture_->Ratio()) && qFuzzyCompare(toDevice.m22(), picture_->Ratio())) {
        // One picture pixel to one device pixel, from the first device pixel the control covers:
        // at a ratio such as 1.5 its corner falls between two, and Qt covers from the nearer.
        // The picture is moved there whole, so the drawing is a plain copy, never a resampling.
        const QPointF corner = toDevice.map(QPointF(0, 0));
        painter.setWorldTransform(QTransform::fromTranslate(qRound(corner.x()), qRound(corner.y())) *
                                  toDevice.inverted());
    } else {
        // On a screen of another ratio than the one it was made for, Qt scales it to the control.
        image.setDevicePixelRatio(picture_->Ratio());
    }
    painter.drawImage(0, 0, image);
    // Whatever is painted over the picture is placed in logical pixels again.
    painter.resetTransform();
    if (status_.isEmpty()) return;
    // The form's own font and text colour, over the picture's background.
    painter.setFont(window()->font());
    painter.setPen(window()->palette().color(QPalette::WindowText));
    painter.setClipRect(StatusRect());
    painter.drawText(StatusRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, status_.join(QLatin1Char('\n')));
}
