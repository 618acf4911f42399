#include "ui/picture/Animator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <utility>

#include "ui/picture/ImageTesmar.h"

namespace {

constexpr qreal FallbackRefreshRate = 60.0;
constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;

// The timer counts whole milliseconds; a frame is never shown before it is due.
int MillisecondsUntil(std::int64_t nanoseconds)
{
    if (nanoseconds <= 0) return 0;
    return static_cast<int>((nanoseconds + NanosecondsPerMillisecond - 1) / NanosecondsPerMillisecond);
}

// The context menu opens at once, by the Menu key or Shift+F10, while the cube turns.
bool OpensTheMenu(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Menu || key.keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
}

}  // namespace

TAnimator::TAnimator(QWidget* window, TImageTesmar* picture)
    : QObject(window), window_(window), picture_(picture)
{
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &TAnimator::NextFrame);
}

TAnimator::~TAnimator() { qApp->removeEventFilter(this); }

void TAnimator::Do(std::function<void()> task)
{
    if (stopped_) return;
    if (busy_ || (!draining_ && !waiting_.empty())) {
        waiting_.push_back(std::move(task));
        return;
    }
    task();
}

void TAnimator::Stop()
{
    stopped_ = true;
    waiting_.clear();
    frameTimer_.stop();
    qApp->removeEventFilter(this);
}

void TAnimator::Play(std::vector<tesmar::Motion> motions, std::function<void(std::size_t)> framed,
                     std::function<void(std::size_t)> ended)
{
    if (stopped_ || motions.empty()) return;
    motions_ = std::move(motions);
    motion_ = 0;
    framed_ = std::move(framed);
    ended_ = std::move(ended);
    frames_.emplace(motions_.front());
    busy_ = true;
    picture_->SetInMotion(true);
    qApp->installEventFilter(this);
    if (!frameClock_.isValid()) frameClock_.start();
    due_ = 0;
    NextFrame();
}

void TAnimator::Play(tesmar::Game& game, tesmar::Outcome outcome, std::function<void(const tesmar::Outcome&)> framed,
                     std::function<void(const tesmar::Outcome&)> ended)
{
    if (outcome.motions.empty()) {
        ended(outcome);
        return;
    }
    std::vector<tesmar::Motion> motions;
    std::vector<tesmar::GameView> told;
    for (tesmar::GameMotion& motion : std::exchange(outcome.motions, {})) {
        motions.push_back(std::move(motion.motion));
        told.push_back(std::move(motion.during));
    }
    const std::size_t last = motions.size() - 1;
    Play(
        std::move(motions),
        [&game, told, framed](std::size_t motion) {
            tesmar::GameView during = told[motion];
            during.timing = game.CurrentTiming();
            framed({.played = {}, .standing = {.game = during}});
        },
        [&game, outcome, last, ended](std::size_t motion) {
            game.MotionEnded();
            if (motion != last) return;
            tesmar::Outcome shown = outcome;
            shown.standing = game.CurrentStanding();
            ended(shown);
        });
}

void TAnimator::NextFrame()
{
    if (stopped_ || !frames_) return;
    // A timer may come round a little early: the frame shown stays until it is due.
    const std::int64_t left = due_ - frameClock_.nsecsElapsed();
    if (paced_ && left > 0) {
        frameTimer_.start(MillisecondsUntil(left));
        return;
    }
    for (;;) {
        const std::optional<tesmar::FrameProgress> progress = frames_->DrawNext();
        if (!progress) {
            if (MotionEnded()) continue;
            return;
        }
        emit FrameDrawn();
        const qreal rate = window_->screen()->refreshRate();
        const std::optional<std::int64_t> due =
            frameBeat_.Due(*progress, rate > 0 ? rate : FallbackRefreshRate, frameClock_.nsecsElapsed());
        // A frame of a quick run that the next replaces before the screen refreshes is not shown.
        if (!due) continue;
        framed_(motion_);
        picture_->repaint();
        due_ = *due;
        frameTimer_.start(paced_ ? MillisecondsUntil(due_ - frameClock_.nsecsElapsed()) : 0);
        return;
    }
}

bool TAnimator::MotionEnded()
{
    const std::size_t ended = motion_;
    // Kept here: what the last motion's end sets going may play more.
    const std::function<void(std::size_t)> tell = ended_;
    if (ended + 1 < motions_.size()) {
        tell(ended);
        frames_.emplace(motions_[++motion_]);
        return true;
    }
    frames_.reset();
    busy_ = false;
    picture_->SetInMotion(false);
    qApp->removeEventFilter(this);
    tell(ended);
    Drain();
    return false;
}

void TAnimator::Drain()
{
    if (draining_) return;
    draining_ = true;
    while (!busy_ && !stopped_ && !waiting_.empty()) {
        const std::function<void()> task = std::move(waiting_.front());
        waiting_.pop_front();
        task();
    }
    draining_ = false;
}

bool TAnimator::eventFilter(QObject* watched, QEvent* event)
{
    if (!busy_ || !Waits(watched, event)) return QObject::eventFilter(watched, event);
    // The control takes the key as its own, so that no shortcut acts on it now: the key itself
    // comes next, and waits.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    Hold(static_cast<QWidget*>(watched), event);
    return true;
}

bool TAnimator::Waits(QObject* receiver, QEvent* event) const
{
    auto* control = qobject_cast<QWidget*>(receiver);
    if (control == nullptr) return false;
    // The menu and the tooltips are windows of their own, which answer at once.
    const Qt::WindowType type = control->window()->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return !OpensTheMenu(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A screen reader hears each key from the window system first, as at rest, and hands
        // back those it does not take for itself: they come again, and wait then.
        if (event->spontaneous() && QAccessible::isActive()) return false;
        return !OpensTheMenu(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return false;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // On the main window a press elsewhere than on a button drags it, and one on a face
        // waits in the cube's pointer; the review's scroll bars scroll at once.
        if (control->window() == window_) return qobject_cast<QAbstractButton*>(control) != nullptr;
        return qobject_cast<QScrollBar*>(control) == nullptr;
    default:
        return false;
    }
}

void TAnimator::Hold(QWidget* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Delivered again to whatever has the focus in its window by then, as a key the window
        // system kept waiting is, and as a key of the program's own: its shortcuts are tried
        // first, as they stand then.
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QPointer<QWidget> window = receiver->window();
        const auto again = std::make_shared<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                                       key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                                       key->isAutoRepeat(), key->count(), key->device());
        waiting_.push_back([window, again] {
            if (window == nullptr || !window->isVisible()) return;
            QWidget* focused = window->focusWidget();
            QCoreApplication::sendEvent(focused != nullptr ? focused : window.data(), again.get());
        });
        return;
    }
    // A click goes to the control it was made on, which takes the focus as it would have.
    const QPointer<QWidget> control = receiver;
    const std::shared_ptr<QEvent> again(event->clone());
    waiting_.push_back([control, again] {
        if (control != nullptr) QCoreApplication::sendEvent(control, again.get());
    });
}
