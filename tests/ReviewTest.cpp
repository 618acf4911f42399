#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/Solver.h"
#include "tests/AllPositions.h"
#include "tests/EngineFixture.h"
#include "tests/SolvedTurned.h"
#include "turns/Game.h"
#include "turns/Review.h"

namespace tesmar {
namespace {

using testing::Snapshot;

const testing::AllPositions& Every()
{
    static const testing::AllPositions all;
    return all;
}

// The face turn that takes the cube nearest to solved, or farthest from it, by the test's own
// search.
Turn FaceTurnTowards(const Facelets& state, bool nearer)
{
    const auto distanceAfter = [&](Turn turn) { return Every().DistanceOf(Moved(state, TableOf(turn))); };
    return nearer ? *std::ranges::min_element(FaceTurns, {}, distanceAfter)
                  : *std::ranges::max_element(FaceTurns, {}, distanceAfter);
}

class ReviewOfAProblem : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Only the rows are looked at here, not the frames; the clock stands still.
        FrameCount = 0;
        SetGameClock([] { return std::int64_t{0}; });
    }

    void TearDown() override
    {
        SetGameClock(nullptr);
        EngineTest::TearDown();
    }

    // What the review must show for the history the test kept: every cube after each turn and
    // its distance by the exhaustive search, a face turn lost where it brought the cube no
    // nearer.
    void ExpectRowsOf(const Facelets& problem, const std::vector<Turn>& kept)
    {
        const std::optional<Review> review = CurrentReview();
        ASSERT_TRUE(review.has_value());
        ASSERT_EQ(review->steps.size(), kept.size() + 1);
        Facelets cube = problem;
        int faceTurns = 0;
        std::optional<int> firstLost;
        for (std::size_t i = 0; i <= kept.size(); ++i) {
            const ReviewStep& step = review->steps[i];
            const int before = i == 0 ? 0 : Every().DistanceOf(cube);
            if (i > 0) cube = Moved(cube, TableOf(kept[i - 1]));
            const int distance = Every().DistanceOf(cube);
            const bool face = i > 0 && IsFaceTurn(kept[i - 1]);
            const bool lost = face && distance >= before;
            faceTurns += face ? 1 : 0;
            if (lost && !firstLost) firstLost = static_cast<int>(i);
            EXPECT_EQ(step.number, static_cast<int>(i));
            EXPECT_EQ(step.turn, i == 0 ? std::nullopt : std::optional(kept[i - 1])) << i;
            EXPECT_EQ(step.cube, cube) << i;
            EXPECT_EQ(step.distance, distance) << i;
            EXPECT_EQ(step.lost, lost) << i;
        }
        const int shortest = Every().DistanceOf(problem);
        EXPECT_EQ(review->turnsMade, faceTurns);
        EXPECT_EQ(review->shortest, shortest);
        EXPECT_EQ(review->turnsLost, faceTurns - (shortest - Every().DistanceOf(cube)));
        EXPECT_EQ(review->firstLost, firstLost);
        // A shortest solution: as many face turns as the search says, and they solve it.
        EXPECT_EQ(static_cast<int>(review->solution.size()), shortest);
        Facelets solved = problem;
        for (const Turn turn : review->solution) solved = Moved(solved, TableOf(turn));
        EXPECT_TRUE(IsSolvedUpToOrientation(solved));
    }
};

// A pasted problem, a turn towards solved, a detour, a whole-cube turn, an undo and more turns:
// one row a step kept, each with its exact distance, the detour marked; and the review leaves
// the game as it stands.
TEST_F(ReviewOfAProblem, ShowsEveryStepKeptWithItsExactDistance)
{
    NewProblemFrom("R U2 F' L D B2 R' U F2 L' x D' B");
    ASSERT_NE(CurrentScore().stage, Stage::Free);
    const Facelets problem = CubeState;
    std::vector<Turn> kept;
    const auto turn = [&](Turn made) {
        PlayerTurn(made);
        kept.push_back(made);
    };
    turn(FaceTurnTowards(CubeState, true));
    turn(FaceTurnTowards(CubeState, false));
    turn(Turn::Y);
    turn(FaceTurnTowards(CubeState, true));
    turn(FaceTurnTowards(CubeState, false));
    ASSERT_TRUE(UndoTurn());
    kept.pop_back();
    turn(FaceTurnTowards(CubeState, true));
    ExpectRowsOf(problem, kept);

    const Facelets cube = CubeState;
    const Score score = CurrentScore();
    const Timing timing = CurrentTiming();
    const auto pixels = Snapshot(picture);
    const std::string turns = TurnsMade();
    const bool redo = CanRedo();
    ASSERT_TRUE(CurrentReview().has_value());
    EXPECT_EQ(CubeState, cube);
    EXPECT_EQ(CurrentScore(), score);
    EXPECT_EQ(CurrentTiming(), timing);
    EXPECT_EQ(Snapshot(picture), pixels);
    EXPECT_EQ(TurnsMade(), turns);
    EXPECT_EQ(CanRedo(), redo);
}

// Solved along the detour: the turns lost are those beyond the shortest, and the last row is 0.
TEST_F(ReviewOfAProblem, OnceSolvedTheTurnsLostAreThoseBeyondTheShortest)
{
    NewProblemAtDistance(7);
    const Facelets problem = CubeState;
    std::vector<Turn> kept{FaceTurnTowards(CubeState, false)};
    PlayerTurn(kept.back());
    while (!IsSolvedUpToOrientation(CubeState)) {
        kept.push_back(FaceTurnTowards(CubeState, true));
        PlayerTurn(kept.back());
    }
    ASSERT_EQ(CurrentScore().stage, Stage::Solved);
    ExpectRowsOf(problem, kept);
    const std::optional<Review> review = CurrentReview();
    ASSERT_TRUE(review.has_value());
    EXPECT_EQ(review->steps.back().distance, 0);
    EXPECT_EQ(review->turnsLost, CurrentScore().turns - CurrentScore().shortest);
    EXPECT_EQ(review->firstLost, 1);
}

// Nothing to look back on outside a problem: at start, after 原形, and with the problem taken
// back; the problem made again is looked back on again.
TEST_F(ReviewOfAProblem, IsThereOnlyWhileAProblemIsSetOrSolved)
{
    const struct {
        const char* what;
        void (*play)();
        bool review;
    } steps[] = {
        {"start", [] {}, false},
        {"turn", [] { PlayerTurn(Turn::R); }, false},
        {"problem", [] { NewProblem(Level::Easy, [] { PlayTurn(Turn::F); }); }, true},
        {"turn", [] { PlayerTurn(Turn::B); }, true},
        {"undo turn", [] { UndoTurn(); }, true},
        {"undo problem", [] { UndoTurn(); }, false},
        {"redo problem", [] { RedoTurn(); }, true},
        {"reset", NewGame, false},
    };
    for (const auto& step : steps) {
        step.play();
        EXPECT_EQ(CurrentReview().has_value(), step.review) << step.what;
    }
}

// A step's cube drawn at rest is the picture the engine draws with that cube standing, and the
// cube standing is left as it is.
TEST_F(ReviewOfAProblem, AStepIsDrawnAtRestWithoutChangingTheCube)
{
    PlayerTurn(Turn::T);
    const Facelets standing = CubeState;
    const Facelets step = testing::SolvedAfter({Turn::F, Turn::R, Turn::X});
    DrawRestingState(step);
    const auto drawn = Snapshot(picture);
    EXPECT_EQ(CubeState, standing);
    CubeState = step;
    EXPECT_EQ(drawn, RestingPicture());
    CubeState = standing;
    EXPECT_NE(drawn, RestingPicture());
}

}  // namespace
}  // namespace tesmar
