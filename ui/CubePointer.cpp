#include "ui/CubePointer.h"

#include <QMouseEvent>

#include "ui/ImageTesmar.h"
#include "ui/WindowDrag.h"

TCubePointer::TCubePointer(TImageTesmar* picture)
    : QObject(picture), picture_(picture)
{
    // Moves without a button held only set the pointer's shape: nothing is drawn for them.
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
}

bool TCubePointer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) Press(On(*press), press->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        Move(On(*move), move->globalPosition().toPoint(), move->buttons() & Qt::LeftButton);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton) Release(On(*release));
        break;
    }
    default:
        break;
    }
    return false;
}

QPointF TCubePointer::On(const QMouseEvent& event) const
{
    // The control's own position of the event is rounded to logical pixels; the window's keeps
    // the fraction that tells one device pixel from the next at a ratio above 1.
    return event.scenePosition() - QPointF(picture_->mapTo(picture_->window(), QPoint(0, 0)));
}

void TCubePointer::Press(QPointF at, QPoint onScreen)
{
    const std::optional<int> face = picture_->FaceAt(at);
    pressed_.reset();
    if (face) pressed_ = Pressed{*face, onScreen};
    Mark(face);
}

void TCubePointer::Move(QPointF at, QPoint onScreen, bool held)
{
    const std::optional<int> face = picture_->FaceAt(at);
    if (face.has_value() != pointing_) {
        pointing_ = face.has_value();
        if (pointing_)
            picture_->setCursor(Qt::PointingHandCursor);
        else
            picture_->unsetCursor();
    }
    if (!pressed_ || !held) return;
    if (TWindowDrag::Drags(onScreen - pressed_->onScreen)) {
        pressed_.reset();
        Mark(std::nullopt);
        return;
    }
    Mark(face == pressed_->face ? face : std::nullopt);
}

void TCubePointer::Release(QPointF at)
{
    if (!pressed_) return;
    const int face = pressed_->face;
    pressed_.reset();
    // The mark goes before the turn begins to draw.
    Mark(std::nullopt);
    if (picture_->FaceAt(at) == face) emit FaceClicked(face);
}

void TCubePointer::Mark(std::optional<int> face) { picture_->MarkFace(TImageTesmar::Mark::Pressed, face); }
