#include "ui/review/Reviewer.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "render/Painters.h"
#include "turns/Review.h"
#include "turns/Turns.h"
#include "ui/picture/Animator.h"
#include "ui/picture/ImageTesmar.h"
#include "ui/review/Review.h"
#include "ui/words/GameWords.h"

namespace {

// The review of the problem being played or just solved; none outside a problem.
std::optional<tesmar::Review> ReviewOf(const tesmar::Standing& standing)
{
    if (!standing.history) return std::nullopt;
    return tesmar::ReviewOf(*standing.history);
}

// The replay's pauses are kept in the game clock's nanoseconds; the timer counts whole milliseconds.
std::chrono::milliseconds Milliseconds(std::int64_t nanoseconds)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds{nanoseconds});
}

}  // namespace

TReviewer::TReviewer(QWidget* window, TImageTesmar* picture, TAnimator* animator)
    : window_(window), picture_(picture), animator_(animator)
{
    replayTimer_.setSingleShot(true);
    replayTimer_.setTimerType(Qt::PreciseTimer);
    connect(&replayTimer_, &QTimer::timeout, this, &TReviewer::PlayReplayTurn);
}

TReviewer::~TReviewer() = default;

bool TReviewer::Busy() const { return animator_->Busy(); }

void TReviewer::Open(const tesmar::Standing& standing)
{
    const std::optional<tesmar::Review> review = ReviewOf(standing);
    if (closed_ || !review) return;
    PutBack();
    const bool made = !review_;
    if (made) {
        review_ = std::make_unique<TReview>();
        connect(review_.get(), &TReview::StepChosen, this, &TReviewer::Choose);
        connect(review_.get(), &TReview::ReplayAsked, this, [this](bool play) {
            if (play)
                StartReplay();
            else
                PauseReplay();
        });
        connect(review_.get(), &TReview::Closed, this, &TReviewer::PutBack);
    }
    // Filled first, so that it is placed at the size its columns ask for.
    review_->Show(*review, standing.game);
    if (made) {
        Place();
        review_->winId();
        review_->windowHandle()->installEventFilter(this);
    }
    review_->show();
    review_->raise();
    review_->activateWindow();
    emit Opened(review_->Summary());
}

void TReviewer::Follow(const tesmar::Standing& standing)
{
    if (!review_ || !review_->isVisible()) return;
    const std::optional<tesmar::Review> review = ReviewOf(standing);
    if (review)
        review_->Show(*review, standing.game);
    else
        review_->close();
}

void TReviewer::Close()
{
    closed_ = true;
    if (review_) review_->close();
}

std::optional<QStringList> TReviewer::StepCorner() const
{
    if (!shown_) return std::nullopt;
    return tesmar::ReviewCornerLines(review_->Reviewed(), *shown_);
}

std::optional<tesmar::Facelets> TReviewer::ShownCube() const
{
    if (!shown_) return std::nullopt;
    return review_->Reviewed().steps.at(static_cast<std::size_t>(*shown_)).cube;
}

void TReviewer::Place()
{
    // Beside the main window, on its right or else on its left where the screen has room, else
    // over its right side; no bigger than the screen's usable area, frame and all, its table
    // scrolling instead.
    const QRect available = window_->screen()->availableGeometry();
    const QRect inner = review_->geometry();
    const QRect frame = review_->frameGeometry();
    const QSize frameExtra = frame.size() - inner.size();
    review_->resize(review_->size().boundedTo(available.size() - frameExtra));
    const QSize framed = review_->size() + frameExtra;
    const QRect main = window_->frameGeometry();
    int x = main.right() + 1;
    if (x + framed.width() - 1 > available.right())
        x = main.left() - framed.width() >= available.left() ? main.left() - framed.width()
                                                              : available.right() - framed.width() + 1;
    const int y = std::min(main.top(), available.bottom() - framed.height() + 1);
    review_->move(std::max(available.left(), x), std::max(available.top(), y));
}

bool TReviewer::eventFilter(QObject* watched, QEvent* event)
{
    // Framed by the window manager once it is first shown, the review is placed again, its frame
    // now known, so that the frame too stays on the screen.
    if (review_ && watched == review_->windowHandle() && event->type() == QEvent::Expose && !framed_ &&
        review_->windowHandle()->isExposed()) {
        framed_ = true;
        Place();
    }
    return QObject::eventFilter(watched, event);
}

void TReviewer::Choose(int step)
{
    PauseReplay();
    ShowStep(step);
}

void TReviewer::ShowStep(int step)
{
    // An operation running draws its own frames; one asked for puts the cube back first.
    if (Busy() || closed_) return;
    shown_ = step;
    const tesmar::Review& review = review_->Reviewed();
    picture_->FindFaces();
    tesmar::DrawRestingState(review.steps.at(static_cast<std::size_t>(step)).cube);
    picture_->setAccessibleDescription(tesmar::ReviewedCubeWords(review, step));
    picture_->update();
    emit StepShown();
}

void TReviewer::PutBack()
{
    PauseReplay();
    // A replay's turn being shown ends first, and puts the cube back then.
    if (Busy() || !shown_) return;
    shown_.reset();
    tesmar::ClearPicture();
    tesmar::DrawRestingCube();
    picture_->update();
    emit CubeShownAgain();
}

void TReviewer::StartReplay()
{
    if (!review_) return;
    if (Busy() || closed_) {
        review_->SetReplaying(false);
        return;
    }
    const int last = static_cast<int>(review_->Reviewed().steps.size()) - 1;
    replaying_ = last > 0;
    review_->SetReplaying(replaying_);
    if (!replaying_) return;
    // From the last step, the cube as it stands, it plays the whole solve again, the problem
    // held first for as long as the longest pause, to be seen before it turns.
    std::int64_t pause = 0;
    if (!shown_ || *shown_ == last) {
        ShowStep(0);
        review_->Follow(0);
        pause = tesmar::LongestReplayPause;
    }
    replayTimer_.start(Milliseconds(pause));
}

void TReviewer::PlayReplayTurn()
{
    if (!replaying_ || !shown_ || Busy()) return;
    const tesmar::Review& review = review_->Reviewed();
    const int step = *shown_ + 1;
    // In the very frames the game drew for it, from the step before, the game's cube left as it
    // stands.
    const tesmar::Motion turn{.from = review.steps.at(static_cast<std::size_t>(step - 1)).cube,
                              .moves = {{.turn = *review.steps.at(static_cast<std::size_t>(step)).turn}},
                              .frames = tesmar::FrameCount,
                              .quick = false};
    // The table and the corner tell the step being played.
    shown_ = step;
    review_->Follow(step);
    emit TurnBegins();
    animator_->Play(
        {turn}, [this](std::size_t) { emit TurnShown(); }, [this, step](std::size_t) { ReplayTurnEnded(step); });
}

void TReviewer::ReplayTurnEnded(int step)
{
    // The review closed meanwhile: the replay ends with the turn. Whatever else came meanwhile is
    // carried out after this, and ends the replay if it is an operation.
    if (closed_ || !review_->isVisible()) {
        PutBack();
        return;
    }
    ShowStep(step);
    if (!replaying_) return;
    if (step == static_cast<int>(review_->Reviewed().steps.size()) - 1) {
        PauseReplay();
        return;
    }
    replayTimer_.start(Milliseconds(tesmar::ReplayPause(review_->Reviewed(), step + 1)));
}

void TReviewer::PauseReplay()
{
    replayTimer_.stop();
    replaying_ = false;
    if (review_) review_->SetReplaying(false);
}
