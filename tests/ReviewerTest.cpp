// The review's coordination apart from the main window: a bare window with the picture control,
// the game played through its requests, and what the coordinator asks of its window as plain flags.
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
#include "ui/GameWords.h"
#include "ui/ImageTesmar.h"
#include "ui/Review.h"
#include "ui/Reviewer.h"

using namespace tesmar;

class ReviewerTest : public QObject {
    Q_OBJECT

private:
    // The picture the engine draws of these facelets at rest.
    std::vector<Pixel> RestingPictureOf(const Facelets& cube)
    {
        Picture& shown = picture->Canvas();
        Picture expected(shown.Width(), shown.Height());
        AttachPicture(expected);
        DrawRestingState(cube);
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

    std::unique_ptr<QWidget> window;
    TImageTesmar* picture = nullptr;
    std::unique_ptr<TReviewer> reviewer;
    // What the window would say: an operation runs, or something waits for a replay's turn.
    bool operating = false;
    bool waiting = false;
    // Told of each frame of a replay's turn as it is drawn.
    std::function<void()> onFrame;
    Game game;
    Standing standing;

    Outcome Play(const Request& request) { return testing::PlayedOut(game, request); }

private slots:
    void init()
    {
        operating = waiting = false;
        onFrame = nullptr;
        game = Game();
        game.SetClock([] { return std::int64_t{0}; });
        window = std::make_unique<QWidget>();
        picture = new TImageTesmar(window.get());
        picture->setFixedSize(PictureWidth, PictureHeight);
        StartEngine(picture->Canvas());
        reviewer = std::make_unique<TReviewer>(
            window.get(), picture, [this] { return operating; }, [this] { return waiting; },
            [this](const FrameProgress&) {
                if (onFrame) onFrame();
            });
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
    // each said to the window; nothing is drawn while the window runs an operation.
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

        operating = true;
        QTest::keyClick(steps, Qt::Key_Down);
        QCOMPARE(stepShown.count(), 1);
        QCOMPARE(reviewer->StepCorner().value_or(QStringList()), ReviewCornerLines(reviewed, 0));
        QVERIFY(Drawn() == RestingPictureOf(reviewed.steps.front().cube));
        reviewer->PutBack();
        QCOMPARE(cubeBack.count(), 0);

        operating = false;
        reviewer->PutBack();
        QCOMPARE(cubeBack.count(), 1);
        QVERIFY(!reviewer->StepCorner());
        QVERIFY(Drawn() == RestingPictureOf(CubeState));

        // Outside a problem there is nothing to look back on: the review follows the game and closes.
        reviewer->Follow(Play(ResetRequest{}).standing);
        QVERIFY(!review->isVisible());
    }

    // A replay's turn makes the window wait, as an operation does; what waited for its end ends
    // the replay: the cube as it stands is put back, and the window runs what waited, the game as
    // it was.
    void aReplayGivesWayToWhatWaitsForItsTurn()
    {
        reviewer->Open(standing);
        TReview* review = ShownReview();
        QVERIFY(review != nullptr);
        QTest::keyClick(review->findChild<QTableView*>("TableSteps"), Qt::Key_Home);
        QSignalSpy turnBegins(reviewer.get(), &TReviewer::TurnBegins);
        QSignalSpy gaveWay(reviewer.get(), &TReviewer::GaveWay);
        QSignalSpy cubeBack(reviewer.get(), &TReviewer::CubeShownAgain);
        int turningFrames = 0;
        onFrame = [&] {
            turningFrames += reviewer->Turning() ? 1 : 0;
            waiting = true;
        };
        auto* replay = review->findChild<QPushButton*>("ButtonReplay");
        QTest::mouseClick(replay, Qt::LeftButton);
        QTRY_COMPARE(gaveWay.count(), 1);
        onFrame = nullptr;
        QCOMPARE(turnBegins.count(), 1);
        QCOMPARE(turningFrames, int(NormalFrameCount));
        QVERIFY(!reviewer->Turning());
        QCOMPARE(cubeBack.count(), 1);
        QVERIFY(!replay->isChecked());
        QCOMPARE(game.CurrentStanding(), standing);
        QVERIFY(Drawn() == RestingPictureOf(CubeState));
    }
};

QTEST_MAIN(ReviewerTest)
#include "ReviewerTest.moc"
