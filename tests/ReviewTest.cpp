#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/Notation.h"
#include "model/Solver.h"
#include "tests/AllPositions.h"
#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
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

// Every face turn, as the buttons show them: the order a step's best turns are told in.
constexpr std::array<Turn, 6> ButtonOrder{Turn::R, Turn::T, Turn::F, Turn::L, Turn::O, Turn::B};

// The face turns that bring the cube one nearer solved, by the test's own search.
std::vector<Turn> NearerTurns(const Facelets& state)
{
    std::vector<Turn> nearer;
    for (const Turn turn : ButtonOrder)
        if (Every().DistanceOf(Moved(state, TableOf(turn))) == Every().DistanceOf(state) - 1) nearer.push_back(turn);
    return nearer;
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
        game.SetClock([] { return std::int64_t{0}; });
    }

    // What the request set in motion played out as the window plays it, each frame told to shown.
    Played Shown(Played played) { return testing::PlayedOut(game, played, shown); }

    Game game;
    FrameShown shown;

    // What the review must show for the history the test kept, all of it the player's: every
    // cube after each turn and its distance by the exhaustive search, the face turns counted and
    // whole-cube turns not, every face turn that would have brought the cube before it one nearer,
    // and a face turn lost where it brought the cube no nearer.
    void ExpectRowsOf(const Facelets& problem, const std::vector<Turn>& kept)
    {
        const std::optional<Review> review = CurrentReview(game);
        ASSERT_TRUE(review.has_value());
        ASSERT_EQ(review->steps.size(), kept.size() + 1);
        Facelets cube = problem;
        int faceTurns = 0;
        std::optional<int> firstLost;
        for (std::size_t i = 0; i <= kept.size(); ++i) {
            const ReviewStep& step = review->steps[i];
            const int before = i == 0 ? 0 : Every().DistanceOf(cube);
            const std::vector<Turn> best = NearerTurns(cube);
            if (i > 0) cube = Moved(cube, TableOf(kept[i - 1]));
            const int distance = Every().DistanceOf(cube);
            const bool face = i > 0 && IsFaceTurn(kept[i - 1]);
            const bool lost = face && distance >= before;
            faceTurns += face ? 1 : 0;
            if (lost && !firstLost) firstLost = faceTurns;
            EXPECT_EQ(step.number, static_cast<int>(i));
            EXPECT_EQ(step.count, faceTurns) << i;
            EXPECT_EQ(step.turn, i == 0 ? std::nullopt : std::optional(kept[i - 1])) << i;
            EXPECT_EQ(step.maker, Maker::Player) << i;
            EXPECT_EQ(step.cube, cube) << i;
            EXPECT_EQ(step.distance, distance) << i;
            EXPECT_EQ(step.bestTurns, best) << i;
            EXPECT_EQ(step.lost, lost) << i;
            // The turn made was one of the best exactly where it lost nothing.
            if (face) {
                EXPECT_EQ(std::ranges::count(step.bestTurns, kept[i - 1]) == 1, !lost) << i;
            }
        }
        const int shortest = Every().DistanceOf(problem);
        EXPECT_EQ(review->turnsMade, faceTurns);
        EXPECT_EQ(review->playersTurns, faceTurns);
        EXPECT_EQ(review->shortest, shortest);
        EXPECT_EQ(review->turnsLost, faceTurns - (shortest - Every().DistanceOf(cube)));
        EXPECT_EQ(review->firstLost, firstLost);
        // A shortest solution: as many face turns as the search says, and they solve it.
        EXPECT_EQ(static_cast<int>(review->solution.size()), shortest);
        Facelets solved = problem;
        for (const Turn turn : review->solution) solved = Moved(solved, TableOf(turn));
        EXPECT_TRUE(IsSolvedUpToOrientation(solved));
        // The scramble sets the problem exactly, from the solved cube facing home.
        EXPECT_EQ(Moved(SolvedState, review->scramble), problem);
    }
};

// A pasted problem, a turn towards solved, a detour, a whole-cube turn, an undo and more turns:
// one row a step kept, each with its exact distance, the detour marked; and the review leaves
// the game as it stands.
TEST_F(ReviewOfAProblem, ShowsEveryStepKeptWithItsExactDistance)
{
    Shown(game.NewProblemFrom("R U2 F' L D B2 R' U F2 L' x D' B"));
    ASSERT_NE(game.CurrentScore().stage, Stage::Free);
    const Facelets problem = CubeState;
    std::vector<Turn> kept;
    const auto turn = [&](Turn made) {
        Shown(game.PlayerTurn(made));
        kept.push_back(made);
    };
    turn(FaceTurnTowards(CubeState, true));
    turn(FaceTurnTowards(CubeState, false));
    turn(Turn::Y);
    turn(FaceTurnTowards(CubeState, true));
    turn(FaceTurnTowards(CubeState, false));
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    kept.pop_back();
    turn(FaceTurnTowards(CubeState, true));
    ExpectRowsOf(problem, kept);

    const Facelets cube = CubeState;
    const Score score = game.CurrentScore();
    const Timing timing = game.CurrentTiming();
    const auto pixels = Snapshot(picture);
    const std::string turns = game.TurnsMade();
    const bool redo = game.CanRedo();
    ASSERT_TRUE(CurrentReview(game).has_value());
    EXPECT_EQ(CubeState, cube);
    EXPECT_EQ(game.CurrentScore(), score);
    EXPECT_EQ(game.CurrentTiming(), timing);
    EXPECT_EQ(Snapshot(picture), pixels);
    EXPECT_EQ(game.TurnsMade(), turns);
    EXPECT_EQ(game.CanRedo(), redo);
}

// Solved along the detour: the turns lost are those beyond the shortest, and the last row is 0.
TEST_F(ReviewOfAProblem, OnceSolvedTheTurnsLostAreThoseBeyondTheShortest)
{
    Shown(game.NewProblemAtDistance(7));
    const Facelets problem = CubeState;
    std::vector<Turn> kept{FaceTurnTowards(CubeState, false)};
    Shown(game.PlayerTurn(kept.back()));
    while (!IsSolvedUpToOrientation(CubeState)) {
        kept.push_back(FaceTurnTowards(CubeState, true));
        Shown(game.PlayerTurn(kept.back()));
    }
    ASSERT_EQ(game.CurrentScore().stage, Stage::Solved);
    ExpectRowsOf(problem, kept);
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    EXPECT_EQ(review->steps.back().distance, 0);
    EXPECT_EQ(review->turnsLost, game.CurrentScore().turns - game.CurrentScore().shortest);
    EXPECT_EQ(review->firstLost, 1);
}

// Whole-cube turns are rows of their own but advance no count: not the steps' counts, not the
// face turns made, not the first loss.
TEST_F(ReviewOfAProblem, WholeCubeTurnsCountForNothing)
{
    Shown(game.NewProblemFrom("R U2 F' x"));
    const Facelets problem = CubeState;
    const std::vector<Turn> kept{Turn::X, Turn::X, Turn::Y, FaceTurnTowards(CubeState, false)};
    for (const Turn turn : kept) Shown(game.PlayerTurn(turn));
    ExpectRowsOf(problem, kept);
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    std::vector<int> counts;
    for (const ReviewStep& step : review->steps) counts.push_back(step.count);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(review->turnsMade, 1);
    EXPECT_EQ(review->firstLost, 1);
}

// After a lone R, R and L alike bring the cube back one nearer, and the problem's row says so.
TEST_F(ReviewOfAProblem, EveryBestTurnThereWasIsTold)
{
    Shown(game.NewProblemFrom("R"));
    Shown(game.PlayerTurn(Turn::F));
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    EXPECT_EQ(review->steps[0].bestTurns, (std::vector<Turn>{Turn::R, Turn::L}));
    EXPECT_EQ(review->steps[1].bestTurns, (std::vector<Turn>{Turn::R, Turn::L}));
    EXPECT_TRUE(review->steps[1].lost);
    EXPECT_EQ(review->steps[1].bestTurns, NearerTurns(review->steps[0].cube));
}

// The first loss is the first face turn that lost any, not the last: detours at the second and
// the ninth.
TEST_F(ReviewOfAProblem, TheFirstLossIsTheFirstTurnThatLostAny)
{
    // A problem drawn afresh each run could offer no turn away at the second step, every turn
    // bringing the cube nearer; this one offers one there and at the ninth.
    game.SeedRandom(2026);
    Shown(game.NewProblemAtDistance(12));
    const Facelets problem = CubeState;
    std::vector<Turn> kept;
    for (int count = 1; count <= 12; ++count) {
        kept.push_back(FaceTurnTowards(CubeState, count != 2 && count != 9));
        Shown(game.PlayerTurn(kept.back()));
    }
    ExpectRowsOf(problem, kept);
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    EXPECT_EQ(review->firstLost, 2);
}

// The program's solve is its own: its turns are the program's and lose nothing of the player's.
// Taken back to before the problem and made again, the problem is still the program's, not a
// result of the player's.
TEST_F(ReviewOfAProblem, TheProgramsSolveIsNotThePlayers)
{
    Shown(game.NewProblemFrom("R U F"));
    Shown(game.PlayerTurn(Turn::R));
    Shown(game.PlayerTurn(Turn::R));
    Shown(game.SolveForPlayer());
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    const std::size_t programs = review->steps.size() - 3;
    ASSERT_GT(programs, 0u);
    for (std::size_t i = 1; i < review->steps.size(); ++i)
        EXPECT_EQ(review->steps[i].maker, i <= 2 ? Maker::Player : Maker::Program) << i;
    EXPECT_EQ(review->turnsMade, 2 + static_cast<int>(programs));
    EXPECT_EQ(review->playersTurns, 2);
    const int start = Every().DistanceOf(review->steps[0].cube);
    EXPECT_EQ(review->turnsLost, 2 - (start - Every().DistanceOf(review->steps[2].cube)));
    const Score solved = game.CurrentScore();
    EXPECT_TRUE(solved.solvedForPlayer);
    EXPECT_EQ(solved.solutionTurns, static_cast<int>(programs));

    while (Shown(game.UndoTurn()).change != Change::Nothing) {
    }
    while (Shown(game.RedoTurn()).change != Change::Nothing) {
    }
    EXPECT_EQ(game.CurrentScore(), solved);
    EXPECT_EQ(game.BestOf(Level::Given), Best{});
    EXPECT_EQ(CurrentReview(game), review);
}

// Each step keeps when it was made on the problem's clock, the last time for a step taken back
// and made again; a whole-cube turn before the first face turn has no time. The last is the
// game's time once solved, and a replay waits between two turns as long as the player did, up to
// a second.
TEST_F(ReviewOfAProblem, EachStepKeepsWhenItWasMade)
{
    constexpr std::int64_t Millisecond = 1'000'000;
    std::int64_t clockAt = 0;
    game.SetClock([&] { return clockAt; });
    FrameCount = NormalFrameCount;
    shown = [&](const FrameProgress&) { clockAt += 10 * Millisecond; };
    constexpr std::int64_t TurnTime = NormalFrameCount * 10 * Millisecond;
    Shown(game.NewProblemFrom("R"));
    const struct {
        std::int64_t waited;
        Turn turn;
    } made[] = {{700, Turn::X}, {300, Turn::R}, {500, Turn::R}, {2000, Turn::R}};
    for (const auto& turn : made) {
        clockAt += turn.waited * Millisecond;
        Shown(game.PlayerTurn(turn.turn));
    }
    // The last taken back, and made again later.
    ASSERT_EQ(game.CurrentScore().stage, Stage::Solved);
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    clockAt += 4000 * Millisecond;
    ASSERT_NE(Shown(game.RedoTurn()).change, Change::Nothing);
    ASSERT_EQ(game.CurrentScore().stage, Stage::Solved);
    const std::optional<Review> review = CurrentReview(game);
    ASSERT_TRUE(review.has_value());
    const std::vector<ReviewStep>& steps = review->steps;
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[1].begun, std::nullopt);
    EXPECT_EQ(steps[1].ended, std::nullopt);
    const std::vector<std::int64_t> begun{0, TurnTime + 500 * Millisecond, 3 * TurnTime + 6500 * Millisecond};
    for (std::size_t i = 2; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].begun, begun[i - 2]) << i;
        EXPECT_EQ(steps[i].ended, begun[i - 2] + TurnTime) << i;
    }
    EXPECT_EQ(steps.back().ended, game.CurrentTiming().elapsed);
    const std::vector<std::int64_t> pauses{0, 0, 500 * Millisecond, LongestReplayPause};
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(ReplayPause(*review, static_cast<int>(i)), pauses[i - 1]) << i;
}

// Nothing to look back on outside a problem: at start, after 原形, and with the problem taken
// back; the problem made again is looked back on again.
TEST_F(ReviewOfAProblem, IsThereOnlyWhileAProblemIsSetOrSolved)
{
    const struct {
        const char* what;
        std::function<void()> play;
        bool review;
    } steps[] = {
        {"start", [] {}, false},
        {"turn", [this] { Shown(game.PlayerTurn(Turn::R)); }, false},
        {"problem", [this] {
             Shown(game.NewProblem(Level::Easy, {.from = CubeState,
                                                 .moves = {{.turn = Turn::F}},
                                                 .frames = ScrambleFrameCount,
                                                 .quick = true}));
         }, true},
        {"turn", [this] { Shown(game.PlayerTurn(Turn::B)); }, true},
        {"undo turn", [this] { Shown(game.UndoTurn()); }, true},
        {"undo problem", [this] { Shown(game.UndoTurn()); }, false},
        {"redo problem", [this] { Shown(game.RedoTurn()); }, true},
        {"reset", [this] { Shown(game.NewGame()); }, false},
    };
    for (const auto& step : steps) {
        step.play();
        EXPECT_EQ(CurrentReview(game).has_value(), step.review) << step.what;
    }
}

// A step's cube drawn at rest is the picture the engine draws with that cube standing, and the
// cube standing is left as it is.
TEST_F(ReviewOfAProblem, AStepIsDrawnAtRestWithoutChangingTheCube)
{
    Shown(game.PlayerTurn(Turn::T));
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
