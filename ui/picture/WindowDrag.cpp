#include "ui/picture/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TWindowDrag::TWindowDrag(QWidget* window)
    : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool TWindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) return false;
    switch (event->type()) {
    // The second press of a quick pair comes as a double click, and drags as the first does.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) Press(press->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() & Qt::LeftButton) Move(move->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) drag_.reset();
        break;
    default:
        break;
    }
    return false;
}

bool TWindowDrag::Drags(QPoint moved) { return moved.manhattanLength() >= QApplication::startDragDistance(); }

void TWindowDrag::Press(QPoint pointer) { drag_ = {pointer, window_->pos(), DragStage::Pressed}; }

void TWindowDrag::Move(QPoint pointer)
{
    if (!drag_) return;
    const QPoint moved = pointer - drag_->pointer;
    // A click that does not drag leaves the window where it is.
    if (drag_->stage == DragStage::Pressed && !Drags(moved)) return;
    window_->move(drag_->window + moved);
    // The first step is taken by hand, so that the point grabbed comes under the pointer; a
    // window manager asked at once would start from where the window was. From the next step
    // the window system moves the window where it can (any EWMH window manager, Wayland);
    // without one it goes on following the pointer by hand.
    if (drag_->stage == DragStage::Pressed) {
        drag_->stage = DragStage::FirstStep;
    } else if (drag_->stage == DragStage::FirstStep) {
        drag_->stage = DragStage::ByHand;
        if (window_->windowHandle()->startSystemMove()) drag_.reset();
    }
}
