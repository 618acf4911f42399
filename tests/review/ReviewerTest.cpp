// The review's coordination apart from the main window: a bare window with the picture control and
// an animator of its own, the game played through its requests.
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <vector>

#include "PictureSize.h"
#include "render/Painters.h"
#include "tests/PlayOut.h"
#include "turns/Engine.h"
#include "turns/Game.h"
#include "turns/Requests.h"
#include "turns/Review.h"
#include "turns/Turns.h"
#include "ui/picture/Animator.h"
#include "ui/picture/ImageTesmar.h"
#include "ui/review/Review.h"
#include "ui/review/Reviewer.h"
#include "ui/words/GameWords.h"

using namespace tesmar;

class ReviewerTest : public QObject {
    Q_OBJECT

private:
    // The picture the engine draws of these facelets at rest, or of the first frame of the motion.
    std::vector<Pixel> RestingPictureOf(const Facelets& cube) { return DrawnApart([&] { DrawRestingState(cube); }); }
    std::vector<Pixel> FirstFrameOf(const Motion& motion)
    {
        return DrawnApart([&] { MotionFrames(motion).DrawNext(); });
    }
    std::vector<Pixel> DrawnApart(const std::function<void()>& draw)
    {
        Picture& shown = picture->Canvas();
        Picture expected(shown.Width(), shown.Height());
        AttachPicture(expected);
        draw();
        AttachPicture(shown);
        return Pixels(expected);
    }
    static std::vector<Pixel> Pixels(const Picture& drawn)
    {
        return {drawn.Pixels(), drawn.Pixels() + drawn.Width() * drawn.Height()};
    }
    std::vector<Pixel> Drawn() { return Pixels(picture->Canvas()); }

    static TReview* ShownReview()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* review = qobject_cast<TReview*>(window); review && review->isVisible()) return review;
        return nullptr;
    }

    Outcome Play(const Request& request) { return testing::PlayedOut(game, request); }

    std::unique_ptr<QWidget> window;
    TImageTesmar* picture = nullptr;
    TAnimator* animator = nullptr;
    std::unique_ptr<TReviewer> reviewer;
    Game game;
    Standing standing;

private slots:
    void init()
    {
        game = Game();
        game.SetClock([] { return std::int64_t{0}; });
        window = std::make_unique<QWidget>();
        picture = new TImageTesmar(window.get());
        picture->setFixedSize(PictureWidth, PictureHeight);
        StartEngine(picture->Canvas());
        animator = new TAnimator(window.get(), picture);
        animator->HoldToTheRefresh(false);
        reviewer = std::make_unique<TReviewer>(window.get(), picture, animator);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Play(PasteRequest{"R U F"});
        Play(TurnRequest{Turn::R});
        standing = Play(TurnRequest{Turn::T}).standing;
    }

    void cleanup()
    {
        reviewer.reset();
        window.reset();
    }

    // A step chosen is drawn on the picture, its corner told, and the cube as it stands put back,
    // each said to the window; nothing is drawn while the cube turns, and the key that chose a
    // step meanwhile chooses it once the turn has ended.
    void aStepIsShownAndTheCubePutBack()
    {
        QSignalSpy opened(reviewer.get(), &TReviewer::Opened);
        QSignalSpy stepShown(reviewer.get(), &TReviewer::StepShown);
        QSignalSpy cubeBack(reviewer.get(), &TReviewer::CubeShownAgain);
        reviewer->Open(standing);
        TReview* review = ShownReview();
        QVERIFY(review != nullptr);
        const Review reviewed = *ReviewOf(*standing.history);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), ReviewSummary(reviewed, standing.game));
        QVERIFY(!reviewer->StepCorner());

        auto* steps = review->findChild<QTableView*>("TableSteps");
        QTest::keyClick(steps, Qt::Key_Home);
        QCOMPARE(stepShown.count(), 1);
        QCOMPARE(reviewer->StepCorner().value_or(QStringList()), ReviewCornerLines(reviewed, 0));
        QVERIFY(Drawn() == RestingPictureOf(reviewed.steps.front().cube));

        const Motion turning{.from = CubeState, .moves = {{.turn = Turn::F}}};
        animator->Play({turning}, [](std::size_t) {}, [](std::size_t) {});
        QVERIFY(animator->Busy());
        QTest::keyClick(steps, Qt::Key_Down);
        QCOMPARE(stepShown.count(), 1);
        QCOMPARE(reviewer->StepCorner().value_or(QStringList()), ReviewCornerLines(reviewed, 0));
        QVERIFY(Drawn() == FirstFrameOf(turning));
        reviewer->PutBack();
        QCOMPARE(cubeBack.count(), 0);
        QTRY_VERIFY(!animator->Busy());
        QCOMPARE(stepShown.count(), 2);
        QCOMPARE(reviewer->StepCorner().value_or(QStringList()), ReviewCornerLines(reviewed, 1));
        QVERIFY(Drawn() == RestingPictureOf(reviewed.steps.at(1).cube));

        reviewer->PutBack();
        QCOMPARE(cubeBack.count(), 1);
        QVERIFY(!reviewer->StepCorner());
        QVERIFY(Drawn() == RestingPictureOf(CubeState));

        // Outside a problem there is nothing to look back on: the review follows the game and closes.
        reviewer->Follow(Play(ResetRequest{}).standing);
        QVERIFY(!review->isVisible());
    }

    // A replay's turn is the animator's motion, as an operation's is: what is asked for meanwhile
    // waits for its end, and an operation then puts the cube as it stands back, ending the
    // replay, the game as it was.
    void aReplayGivesWayToWhatWaitsForItsTurn()
    {
        reviewer->Open(standing);
        TReview* review = ShownReview();
        QVERIFY(review != nullptr);
        QTest::keyClick(review->findChild<QTableView*>("TableSteps"), Qt::Key_Home);
        QSignalSpy turnBegins(reviewer.get(), &TReviewer::TurnBegins);
        QSignalSpy cubeBack(reviewer.get(), &TReviewer::CubeShownAgain);
        int turningFrames = 0;
        bool operated = false;
        connect(animator, &TAnimator::FrameDrawn, this, [&] {
            turningFrames += animator->Busy() ? 1 : 0;
            if (turningFrames == 1) animator->Do([&] {
                QCOMPARE(cubeBack.count(), 0);
                reviewer->PutBack();
                operated = true;
            });
        });
        auto* replay = review->findChild<QPushButton*>("ButtonReplay");
        QTest::mouseClick(replay, Qt::LeftButton);
        QTRY_VERIFY(operated);
        QCOMPARE(turnBegins.count(), 1);
        QCOMPARE(turningFrames, int(NormalFrameCount));
        QVERIFY(!animator->Busy());
        QCOMPARE(cubeBack.count(), 1);
        QVERIFY(!replay->isChecked());
        QCOMPARE(game.CurrentStanding(), standing);
        QVERIFY(Drawn() == RestingPictureOf(CubeState));
        QTest::qWait(50);
        QCOMPARE(turnBegins.count(), 1);
    }
};

QTEST_MAIN(ReviewerTest)
#include "ReviewerTest.moc"
