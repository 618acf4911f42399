#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "turns/Game.h"
#include "turns/Pacing.h"
#include "turns/Requests.h"
#include "turns/Turns.h"

class QKeyEvent;
class QWidget;
class TImageTesmar;

// Plays what the requests set in motion on the picture, frame by frame, each frame shown at the
// window's refresh from a timer of the event loop, so that the window lives meanwhile: it moves
// when dragged, its menu opens, a screen reader reads it, tooltips and the pointer's shape follow
// the mouse, the review scrolls.
//
// Whatever is asked for while motions play waits in one queue, in the order it came, and is
// carried out after them, each in the state the one before left, as a window that froze would
// have carried it out: the requests, and the keys and clicks of the main window and the review,
// whose meaning depends on that state (a key on the button the hint focuses, a shortcut that the
// last operation enables), which are held back and delivered again in their turn. What must
// answer at once goes on: the drag, the context menu's opening and its own keys and clicks (its
// items ask for requests, which wait), the review's scroll bars, the mouse's moves and wheel.
// At rest nothing is held and nothing wakes.
class TAnimator : public QObject {
    Q_OBJECT

public:
    // The main window, whose controls' presses elsewhere than on a button are the drag's, and
    // the picture the frames are drawn on.
    TAnimator(QWidget* window, TImageTesmar* picture);
    ~TAnimator() override;

    // Motions play: what is asked for now waits.
    bool Busy() const { return busy_; }
    // Carried out now when nothing plays and nothing waits, else once everything before it has
    // been; what a task carried out in its turn asks for is carried out at once, in its place.
    void Do(std::function<void()> task);
    // Nothing more starts and nothing more is shown: what waits is dropped. For a window that
    // has closed, or that another program destroyed.
    void Stop();

    // Plays the motions one after another, the first frame at once. Before each frame is shown,
    // `framed` is told whose motion it is of; as each motion ends, its last facelets drawn at
    // rest, `ended` is, when nothing plays any longer after the last. Then what waits is carried
    // out.
    void Play(std::vector<tesmar::Motion> motions, std::function<void(std::size_t)> framed,
              std::function<void(std::size_t)> ended);
    // Plays what a request of the game set in motion: before each frame is shown, `framed` is told
    // the game as it stands during that motion (a problem being set, the count before the turn),
    // its clock read afresh; each turn ends, and is timed by the game, as its motion ends; once the
    // last has, or at once when nothing was set going, `ended` is told what the request did and
    // the game as it then stands.
    void Play(tesmar::Game& game, tesmar::Outcome outcome, std::function<void(const tesmar::Outcome&)> framed,
              std::function<void(const tesmar::Outcome&)> ended);

    // Held to the screen's refresh, as the program shows them, frames are shown at their pace; not
    // held, each follows the one before as soon as the event loop comes round again, for tests
    // that count frames and have no time to wait.
    void HoldToTheRefresh(bool held) { paced_ = held; }

signals:
    // Each frame as soon as it is drawn, shown or not.
    void FrameDrawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws frames until one is to be shown, and shows it; at a motion's end goes on with the
    // next.
    void NextFrame();
    // The motion drawn has ended: gives whether another follows.
    bool MotionEnded();
    void Drain();
    // Whether the event is input that waits for the motions to end.
    bool Waits(QObject* receiver, QEvent* event) const;
    void Hold(QWidget* receiver, QEvent* event);

    QWidget* window_;
    TImageTesmar* picture_;
    std::deque<std::function<void()>> waiting_;
    bool busy_ = false;
    bool stopped_ = false;
    bool draining_ = false;
    std::vector<tesmar::Motion> motions_;
    std::size_t motion_ = 0;
    std::optional<tesmar::MotionFrames> frames_;
    std::function<void(std::size_t)> framed_;
    std::function<void(std::size_t)> ended_;
    QTimer frameTimer_;
    QElapsedTimer frameClock_;
    tesmar::FrameBeat frameBeat_;
    // When the frame shown is due, on the frame clock.
    std::int64_t due_ = 0;
    bool paced_ = true;
};
