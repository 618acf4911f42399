#include "ui/picture/ImageTesmar.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "render/Geometry.h"
#include "render/Painters.h"

namespace {

// The text keeps this far from the corner's edges.
constexpr int StatusMargin = 6;

// Where the picture is laid one to one on the device pixels that this transform from the
// control's logical pixels reaches, in device pixels: from the first one the control covers,
// since at a ratio such as 1.5 its corner falls between two, and Qt covers from the nearer.
// None when the transform is of another ratio than the picture's, which Qt scales.
std::optional<QPoint> DeviceCorner(const QTransform& toDevice, double ratio)
{
    if (!qFuzzyCompare(toDevice.m11(), ratio) || !qFuzzyCompare(toDevice.m22(), ratio)) return std::nullopt;
    const QPointF corner = toDevice.map(QPointF(0, 0));
    return QPoint(qRound(corner.x()), qRound(corner.y()));
}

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

const tesmar::FaceMap& TImageTesmar::Faces()
{
    if (faces_) return *faces_;
    if (!moving_) return faces_.emplace(*picture_);
    // Four times the map's memory, for a moment, only when the pointer first comes over the
    // picture while the cube turns.
    tesmar::Picture resting(picture_->LogicalWidth(), picture_->LogicalHeight(), picture_->Ratio());
    return faces_.emplace(resting);
}

std::optional<int> TImageTesmar::FaceAt(QPointF point)
{
    if (!picture_) return std::nullopt;
    // The control's logical pixels on the window's device pixels, as a paint event has them.
    const QPoint inWindow = mapTo(window(), QPoint(0, 0));
    const double ratio = devicePixelRatioF();
    const QTransform toDevice =
        QTransform::fromTranslate(inWindow.x(), inWindow.y()) * QTransform::fromScale(ratio, ratio);
    const std::optional<QPoint> corner = DeviceCorner(toDevice, picture_->Ratio());
    const QPointF origin = corner ? QPointF(*corner) - toDevice.map(QPointF(0, 0)) : QPointF(0, 0);
    return Faces().FaceAt(point.x(), point.y(), origin.x(), origin.y());
}

const std::vector<tesmar::PixelRun>& TImageTesmar::EdgeOf(int face)
{
    std::optional<std::vector<tesmar::PixelRun>>& edge = edges_.at(static_cast<std::size_t>(face));
    if (!edge) edge = Faces().Edge(face, tesmar::ToDevicePixels(tesmar::MarkedEdgeWidth, picture_->Ratio()));
    return *edge;
}

void TImageTesmar::MarkFace(Mark mark, std::optional<int> face)
{
    std::optional<int>& marked = marks_[static_cast<std::size_t>(mark)];
    if (!picture_ || marked == face) return;
    marked = face;
    // Found now, while the picture shows the cube at rest, for the paint to draw.
    if (face) EdgeOf(*face);
    update();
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
    const std::optional<QPoint> corner = DeviceCorner(toDevice, picture_->Ratio());
    if (corner) {
        // One picture pixel to one device pixel: the picture is moved there whole, so the
        // drawing is a plain copy, never a resampling.
        painter.setWorldTransform(QTransform::fromTranslate(corner->x(), corner->y()) * toDevice.inverted());
    } else {
        // On a screen of another ratio than the one it was made for, Qt scales it to the control.
        image.setDevicePixelRatio(picture_->Ratio());
    }
    painter.drawImage(0, 0, image);
    // The marks lie on the picture's own pixels.
    if (!corner) painter.scale(1.0 / picture_->Ratio(), 1.0 / picture_->Ratio());
    // A press's mark stands in for the hint's while it lasts: the one face marked is the face
    // that a release would turn.
    const std::optional<int>& pressed = marks_[static_cast<std::size_t>(Mark::Pressed)];
    const std::optional<int>& marked = pressed ? pressed : marks_[static_cast<std::size_t>(Mark::Hinted)];
    const QColor highlight = window()->palette().color(QPalette::Highlight);
    if (marked)
        for (const tesmar::PixelRun& run : EdgeOf(*marked))
            painter.fillRect(run.left, run.y, run.right - run.left, 1, highlight);
    // Whatever is painted over the picture is placed in logical pixels again.
    painter.resetTransform();
    if (status_.isEmpty()) return;
    // The form's own font and text colour, over the picture's background.
    painter.setFont(window()->font());
    painter.setPen(window()->palette().color(QPalette::WindowText));
    painter.setClipRect(StatusRect());
    painter.drawText(StatusRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, status_.join(QLatin1Char('\n')));
}
