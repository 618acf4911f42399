#include "ui/picture/CubePointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "ui/picture/Animator.h"
#include "ui/picture/ImageTesmar.h"
#include "ui/picture/WindowDrag.h"

namespace {

bool IsMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonRelease;
}

}  // namespace

TCubePointer::TCubePointer(TImageTesmar* picture, TAnimator* animator)
    : QObject(picture), picture_(picture), animator_(animator), watch_(this)
{
    // Moves without a button held only set the pointer's shape: nothing is drawn for them.
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
}

void TCubePointer::LetGo() { EndPress(); }

bool TCubePointer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_) return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // The pointer's shape follows the mouse at once, whatever waits.
        Point(On(*static_cast<QMouseEvent*>(event)));
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        InTurn(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::WindowDeactivate:
        LetGo();
        break;
    default:
        break;
    }
    return false;
}

void TCubePointer::InTurn(const QMouseEvent& event)
{
    if (!animator_->Busy()) {
        Follow(event);
        return;
    }
    const std::shared_ptr<const QMouseEvent> held(event.clone());
    animator_->Do([this, held] { Follow(*held); });
}

void TCubePointer::Follow(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event.button() == Qt::LeftButton) Press(On(event), event.globalPosition().toPoint());
        break;
    case QEvent::MouseMove:
        Move(On(event), event.globalPosition().toPoint(), event.buttons() & Qt::LeftButton);
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton) Release(On(event));
        break;
    default:
        break;
    }
}

TCubePointer::Watch::Watch(TCubePointer* pointer)
    : pointer_(pointer)
{
}

bool TCubePointer::Watch::eventFilter(QObject* watched, QEvent* event)
{
    // While the button is held the picture has the pointer, and its ancestors the events it
    // leaves them: a mouse event for any other control means that something else, a popup,
    // took the pointer, and its release will never come to the picture. A touch cancelled is
    // told to its window, and followed by a release where the touch was, which clicks nothing.
    const QWidget* picture = pointer_->picture_;
    const auto* control = qobject_cast<QWidget*>(watched);
    const bool elsewhere = control != nullptr && control != picture && !control->isAncestorOf(picture) &&
                           IsMouseEvent(event->type());
    if (elsewhere || event->type() == QEvent::TouchCancel) pointer_->LetGo();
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
    EndPress();
    const std::optional<int> face = picture_->FaceAt(at);
    if (!face) return;
    pressed_ = Pressed{*face, onScreen};
    qApp->installEventFilter(&watch_);
    Mark(face);
}

void TCubePointer::Point(QPointF at)
{
    const bool face = picture_->FaceAt(at).has_value();
    if (face == pointing_) return;
    pointing_ = face;
    if (pointing_)
        picture_->setCursor(Qt::PointingHandCursor);
    else
        picture_->unsetCursor();
}

void TCubePointer::Move(QPointF at, QPoint onScreen, bool held)
{
    if (!pressed_) return;
    // The release went elsewhere, or the pointer dragged: no click is left to make.
    if (!held || TWindowDrag::Drags(onScreen - pressed_->onScreen)) {
        EndPress();
        return;
    }
    const std::optional<int> face = picture_->FaceAt(at);
    Mark(face == pressed_->face ? face : std::nullopt);
}

void TCubePointer::Release(QPointF at)
{
    // The mark goes before the turn begins to draw.
    const std::optional<int> face = EndPress();
    if (face && picture_->FaceAt(at) == face) emit FaceClicked(*face);
}

std::optional<int> TCubePointer::EndPress()
{
    if (!pressed_) return std::nullopt;
    const int face = pressed_->face;
    pressed_.reset();
    qApp->removeEventFilter(&watch_);
    Mark(std::nullopt);
    return face;
}

void TCubePointer::Mark(std::optional<int> face) { picture_->MarkFace(TImageTesmar::Mark::Pressed, face); }
