#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

#include "turns/Requests.h"

class QWidget;
class TAnimator;
class TImageTesmar;
class TReview;

// Looks back at the problem beside the main window and on its picture: opens the review there and
// keeps it following every operation, shows the step chosen on the picture instead of the cube as
// it stands, replays the steps' turns there, and puts the cube as it stands back. It never touches
// the game.
class TReviewer : public QObject {
    Q_OBJECT

public:
    // Nothing of the review is drawn while the animator plays motions, whose frames the picture
    // shows; a replay's turns are the animator's motions too, and what is asked for during one
    // waits for its end, the replay giving way to it then unless it is a question.
    TReviewer(QWidget* window, TImageTesmar* picture, TAnimator* animator);
    ~TReviewer() override;

    // The review of the game as it stands, made when first opened and placed beside the window,
    // or filled again and raised; none outside a problem.
    void Open(const tesmar::Standing& standing);
    // After every operation, while the review is open: the game as it now stands, or the review
    // closed once there is no problem to look back on.
    void Follow(const tesmar::Standing& standing);
    // Stops a replay, and shows the cube as it stands again instead of a step.
    void PutBack();
    // With the window: the review closes, and nothing more of it is shown.
    void Close();

    // The corner's lines while the picture shows a step; none while it shows the cube as it stands.
    std::optional<QStringList> StepCorner() const;
    // The cube of the step the picture shows, or turns to; none while it shows the cube as it
    // stands.
    std::optional<tesmar::Facelets> ShownCube() const;

signals:
    // The picture shows a step, or the cube as it stands again: what the window marks on the
    // cube as it stands (the hint) goes with it and comes back, and the corner changes.
    void StepShown();
    void CubeShownAgain();
    // A replay's turn is about to animate; a frame of it is about to be shown, which the corner
    // and the title follow.
    void TurnBegins();
    void TurnShown();
    // What a screen reader hears as the review opens: its summary.
    void Opened(const QString& summary);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Busy() const;
    void Place();
    void Choose(int step);
    void ShowStep(int step);
    // A replay plays the steps from the one shown to the last, each turn animated on the picture
    // as the game animates it, the game left as it stands; paused, it stays on the step shown.
    void StartReplay();
    void PlayReplayTurn();
    // Shows the step the turn turned to, and plays on, or ends with the review closed meanwhile.
    void ReplayTurnEnded(int step);
    void PauseReplay();

    QWidget* window_;
    TImageTesmar* picture_;
    TAnimator* animator_;
    std::unique_ptr<TReview> review_;
    // Until the window manager has framed the review, its frame's size is not known.
    bool framed_ = false;
    bool closed_ = false;
    // The step the picture shows instead of the cube as it stands.
    std::optional<int> shown_;
    // Wakes the replay for its next turn.
    QTimer replayTimer_;
    bool replaying_ = false;
};
