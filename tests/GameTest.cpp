#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
#include "tests/SolvedTurned.h"
#include "turns/Game.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

using testing::Snapshot;
using testing::SolvedAfter;

// A problem one right turn away from solved.
Motion TurnedRight() { return QuickRunFromSolved(std::array{Move{.turn = Turn::R}}); }

constexpr std::int64_t Second = 1'000'000'000;

class TheGame : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        game.SetClock([this] { return clockAt; });
    }

    // What the request set in motion played out as the window plays it, every frame kept.
    Played Shown(Played played)
    {
        return testing::PlayedOut(game, played, [this](const FrameProgress& progress) {
            frames.push_back(Snapshot(picture));
            lastFrame = progress;
        });
    }

    // The colour at the centre of each facelet that the cube itself shows, right, top and front.
    std::vector<Colour> FrontColours(const std::vector<Pixel>& pixels) const
    {
        std::vector<Colour> colours;
        for (const int face : {1, 3, 5})
            for (int p = 4 * face; p < 4 * face + 4; ++p) {
                ScreenPoint sum{0, 0};
                for (const std::uint8_t corner : FaceletQuads[p]) {
                    const ScreenPoint point = ProjectPoint(corner);
                    sum = {sum.x + point.x, sum.y + point.y};
                }
                colours.push_back(testing::ColourOfPixel(pixels[sum.y / 4 * picture.Width() + sum.x / 4]));
            }
        return colours;
    }

    tesmar::Game game;
    std::vector<std::vector<Pixel>> frames;
    FrameProgress lastFrame{};
    std::int64_t clockAt = 0;
};

// A game is fresh whatever a game made before it did: no steps, no count, no clock, no bests, no
// hint, refusal, copy or motion, and the solved cube; the same requests then do the same again.
TEST_F(TheGame, AGameMadeAgainStartsFresh)
{
    const Standing fresh{};
    std::vector<Standing> after;
    for (int made = 0; made < 2; ++made) {
        Game again;
        again.SetClock([this] { return clockAt; });
        EXPECT_EQ(again.CurrentStanding(), fresh) << made;
        EXPECT_EQ(again.BestOf(Level::Given), Best{}) << made;
        EXPECT_EQ(again.ProblemScramble(), std::nullopt) << made;
        EXPECT_TRUE(again.TakeMotions().empty()) << made;
        for (const Request& request : std::initializer_list<Request>{
                 PasteRequest{"R"}, TurnRequest{Turn::R}, TurnRequest{Turn::R}, TurnRequest{Turn::R},
                 HintRequest{}, CopyRequest{.problem = true}, PasteRequest{"M"}, TurnRequest{Turn::T}})
            testing::PlayedOut(again, request);
        after.push_back(again.CurrentStanding());
        EXPECT_EQ(again.BestOf(Level::Given).turns, 3) << made;
        // Left with a turn set in motion and never told ended.
        again.PlayerTurn(Turn::F);
    }
    EXPECT_EQ(after[1], after[0]);
}

// Undo turns the same layer back in a whole animation and ends on the very picture the turn
// started from; at its last frame the turning part already shows where the facelets go.
TEST_F(TheGame, UndoAnimatesTheTurnBackToThePictureBeforeIt)
{
    Shown(game.PlayerTurn(Turn::F));
    for (const Turn turn : AllTurns) {
        const Facelets before = CubeState;
        const auto beforePicture = Snapshot(picture);
        Shown(game.PlayerTurn(turn));
        const auto turnedPicture = Snapshot(picture);
        frames.clear();
        ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
        ASSERT_EQ(frames.size(), NormalFrameCount);
        EXPECT_NE(frames.front(), turnedPicture);
        EXPECT_NE(frames.front(), beforePicture);
        EXPECT_EQ(FrontColours(frames.back()), FrontColours(beforePicture)) << static_cast<int>(turn);
        EXPECT_EQ(CubeState, before);
        EXPECT_EQ(Snapshot(picture), beforePicture);
        EXPECT_EQ(View, defaultView);
    }
}

// Undo takes back the last turn kept, redo makes the last taken back again; a new turn forgets
// what could be made again; with nothing to undo or redo nothing is drawn.
TEST_F(TheGame, UndoAndRedoWalkTheTurnsMadeInOrder)
{
    for (const Turn turn : {Turn::R, Turn::T, Turn::X, Turn::F}) Shown(game.PlayerTurn(turn));
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T}));
    ASSERT_NE(Shown(game.RedoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X}));
    Shown(game.PlayerTurn(Turn::B));
    frames.clear();
    EXPECT_EQ(Shown(game.RedoTurn()), Played{});
    EXPECT_TRUE(frames.empty());
    for (int i = 0; i < 4; ++i) ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    const auto solvedPicture = Snapshot(picture);
    frames.clear();
    EXPECT_EQ(Shown(game.UndoTurn()), Played{});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Snapshot(picture), solvedPicture);
    for (int i = 0; i < 4; ++i) ASSERT_NE(Shown(game.RedoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X, Turn::B}));
}

// A reset and a problem are steps of the history like turns: undo puts back the cube, the
// count and the clock as they were before, redo as they were after, neither playing a frame.
TEST_F(TheGame, AResetOrAProblemIsTakenBackAndMadeAgainWithoutItsScramble)
{
    Shown(game.NewProblem(Level::Medium, TurnedRight()));
    const Score problem = game.CurrentScore();
    clockAt = 5 * Second;
    Shown(game.PlayerTurn(Turn::L));
    Shown(game.PlayerTurn(Turn::T));
    clockAt = 9 * Second;
    const Facelets played = CubeState;
    const Score before = game.CurrentScore();

    Shown(game.NewGame());
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(game.CurrentScore(), Score{});
    frames.clear();
    clockAt = 30 * Second;
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(CubeState, played);
    EXPECT_EQ(Snapshot(picture), RestingPicture());
    EXPECT_EQ(game.CurrentScore(), before);
    // The clock goes on from where the reset left it.
    EXPECT_EQ(game.CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = 4 * Second}));

    // Back before the turns and before the problem, then the problem made again, afresh.
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(game.CurrentScore(), Score{});
    EXPECT_EQ(Shown(game.UndoTurn()), Played{});
    frames.clear();
    ASSERT_EQ(Shown(game.RedoTurn()), Played{.change = Change::WholeCube});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(CubeState, testing::SolvedTurned(Turn::R));
    EXPECT_EQ(game.CurrentScore(), problem);
    EXPECT_EQ(game.CurrentTiming(), Timing{});
    // A new turn forgets what could be made again, the reset included.
    Shown(game.PlayerTurn(Turn::F));
    EXPECT_EQ(Shown(game.RedoTurn()), Played{});
}

// After a problem the face turns are counted, undo down and redo up, whole-cube turns not at
// all; the turn or redo that solves the cube, whichever way it faces, is noticed once.
TEST_F(TheGame, AProblemCountsFaceTurnsAndNoticesTheSolvedCube)
{
    struct Step {
        const char* what;
        std::function<void()> play;
        Score score;
    };
    constexpr Score Playing{.stage = Stage::Playing, .level = Level::Hard, .shortest = 3};
    const auto counted = [&](Stage stage, int turns, bool justSolved) {
        Score score = Playing;
        score.stage = stage;
        score.turns = turns;
        score.justSolved = justSolved;
        score.bestTurns = score.bestTime = stage == Stage::Solved;
        return score;
    };
    const Step steps[] = {
        {"problem", [this] { Shown(game.NewProblem(Level::Hard, TurnedRight())); }, counted(Stage::Playing, 0, false)},
        {"L", [this] { Shown(game.PlayerTurn(Turn::L)); }, counted(Stage::Playing, 1, false)},
        {"X", [this] { Shown(game.PlayerTurn(Turn::X)); }, counted(Stage::Playing, 1, false)},
        {"L", [this] { Shown(game.PlayerTurn(Turn::L)); }, counted(Stage::Playing, 2, false)},
        // R then L three times is the whole cube turned about x: solved, facing another way.
        {"L", [this] { Shown(game.PlayerTurn(Turn::L)); }, counted(Stage::Solved, 3, true)},
        {"Y", [this] { Shown(game.PlayerTurn(Turn::Y)); }, counted(Stage::Solved, 3, false)},
        {"undo Y", [this] { Shown(game.UndoTurn()); }, counted(Stage::Solved, 3, false)},
        {"undo L", [this] { Shown(game.UndoTurn()); }, counted(Stage::Playing, 2, false)},
        {"redo L", [this] { Shown(game.RedoTurn()); }, counted(Stage::Solved, 3, true)},
        {"reset", [this] { Shown(game.NewGame()); }, Score{}},
        {"R", [this] { Shown(game.PlayerTurn(Turn::R)); }, Score{.turns = 1}},
    };
    for (const Step& step : steps) {
        step.play();
        EXPECT_EQ(game.CurrentScore(), step.score) << step.what;
    }
    // Without a problem, coming back to solved is no achievement, but it is noticed once.
    for (int i = 0; i < 3; ++i) Shown(game.PlayerTurn(Turn::R));
    EXPECT_EQ(game.CurrentScore(), (Score{.turns = 4, .solvedFreely = true}));
    Shown(game.PlayerTurn(Turn::Y));
    EXPECT_EQ(game.CurrentScore(), (Score{.turns = 4}));
}

// The clock starts at the first face turn after the problem is set, not at a whole-cube turn,
// and stops at the turn that solves it; taking that turn back sets it going again.
TEST_F(TheGame, TheClockRunsFromTheFirstFaceTurnToTheSolvingOne)
{
    clockAt = 100 * Second;
    Shown(game.NewProblem(Level::Easy, TurnedRight()));
    Shown(game.PlayerTurn(Turn::X));
    clockAt += 7 * Second;
    EXPECT_EQ(game.CurrentTiming(), Timing{});
    Shown(game.PlayerTurn(Turn::X));
    Shown(game.PlayerTurn(Turn::X));
    Shown(game.PlayerTurn(Turn::X));
    Shown(game.PlayerTurn(Turn::L));
    clockAt += 2 * Second;
    EXPECT_EQ(game.CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = 2 * Second}));
    Shown(game.PlayerTurn(Turn::L));
    clockAt += Second / 2;
    Shown(game.PlayerTurn(Turn::L));
    const Timing solved{.started = true, .running = false, .elapsed = 2 * Second + Second / 2};
    EXPECT_EQ(game.CurrentTiming(), solved);
    clockAt += 60 * Second;
    EXPECT_EQ(game.CurrentTiming(), solved);
    Shown(game.UndoTurn());
    clockAt += Second;
    EXPECT_EQ(game.CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = solved.elapsed + Second}));
}

// Each level keeps its fewest turns and its shortest time of this run; a result says which of
// them it is.
TEST_F(TheGame, EachLevelKeepsItsBestCountAndTime)
{
    const auto solve = [&](Level level, int rounds, std::int64_t seconds) {
        Shown(game.NewProblem(level, TurnedRight()));
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < 4; ++i) Shown(game.PlayerTurn(Turn::F));
        Shown(game.PlayerTurn(Turn::L));
        Shown(game.PlayerTurn(Turn::L));
        clockAt += seconds * Second;
        Shown(game.PlayerTurn(Turn::L));
        const Score& score = game.CurrentScore();
        return std::pair(score.bestTurns, score.bestTime);
    };
    EXPECT_EQ(solve(Level::Easy, 1, 20), std::pair(true, true));
    EXPECT_EQ(solve(Level::Easy, 0, 30), std::pair(true, false));
    EXPECT_EQ(solve(Level::Easy, 2, 10), std::pair(false, true));
    EXPECT_EQ(game.BestOf(Level::Easy), (Best{.turns = 3, .time = 10 * Second}));
    EXPECT_EQ(solve(Level::Hard, 2, 40), std::pair(true, true));
    EXPECT_EQ(game.BestOf(Level::Hard), (Best{.turns = 11, .time = 40 * Second}));
    EXPECT_EQ(game.BestOf(Level::Medium), Best{});
}

// The solve plays a shortest solution, every turn animated in full as the player's would be,
// and kept to be taken back; the problem is solved, but by the program, for no result.
TEST_F(TheGame, TheSolvePlaysAShortestSolutionAndCountsForNothing)
{
    Shown(game.NewProblem(Level::Medium, QuickRunFromSolved(std::array{Move{.turn = Turn::R}, Move{.turn = Turn::T}})));
    frames.clear();
    const Played solve = Shown(game.SolveForPlayer());
    EXPECT_TRUE(IsSolvedUpToOrientation(CubeState));
    EXPECT_EQ(frames.size(), 6u * NormalFrameCount);
    const Score& score = game.CurrentScore();
    EXPECT_EQ(score.stage, Stage::Solved);
    EXPECT_TRUE(score.solvedForPlayer);
    EXPECT_EQ(score.solutionTurns, 6);
    EXPECT_FALSE(score.justSolved);
    EXPECT_EQ(game.BestOf(Level::Medium), Best{});
    EXPECT_EQ(solve, Played{.change = Change::WholeCube});
    // Taken back turn by turn; made again by the player, it is still no result of theirs.
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_EQ(game.CurrentScore().stage, Stage::Playing);
    ASSERT_NE(Shown(game.RedoTurn()).change, Change::Nothing);
    EXPECT_FALSE(game.CurrentScore().justSolved);
    EXPECT_EQ(game.BestOf(Level::Medium), Best{});
    // On a solved cube it does nothing.
    frames.clear();
    EXPECT_EQ(Shown(game.SolveForPlayer()), Played{});
    EXPECT_TRUE(frames.empty());
}

// Outside a problem the program's solve is told only while the cube stands solved: its turns taken
// back and one made again leave a cube to solve, the solve told again once the last is made again.
TEST_F(TheGame, OutsideAProblemTheProgramsSolveHoldsOnlyWhileTheCubeStandsSolved)
{
    Shown(game.PlayerTurn(Turn::R));
    ASSERT_EQ(Shown(game.SolveForPlayer()), Played{.change = Change::WholeCube});
    EXPECT_TRUE(game.CurrentScore().solvedForPlayer);
    EXPECT_EQ(game.CurrentScore().solutionTurns, 3);
    for (int turn = 0; turn < 3; ++turn) ASSERT_EQ(Shown(game.UndoTurn()).change, Change::QuarterTurn);
    EXPECT_FALSE(game.CurrentScore().solvedForPlayer);
    for (int turn = 0; turn < 2; ++turn) {
        const Played redone = Shown(game.RedoTurn());
        ASSERT_EQ(redone.change, Change::QuarterTurn);
        EXPECT_FALSE(IsSolvedUpToOrientation(CubeState));
        EXPECT_FALSE(game.CurrentScore().solvedForPlayer) << "after " << turn + 1 << " of the program's turns made again";
        EXPECT_EQ(NewsOf(redone, game.CurrentScore()), News::None);
    }
    const Played last = Shown(game.RedoTurn());
    EXPECT_TRUE(IsSolvedUpToOrientation(CubeState));
    EXPECT_TRUE(game.CurrentScore().solvedForPlayer);
    EXPECT_EQ(game.CurrentScore().solutionTurns, 3);
    EXPECT_EQ(NewsOf(last, game.CurrentScore()), News::SolvedAgain);
}

// A problem at a distance is that far from solved, and set at the problems' pace.
TEST_F(TheGame, AProblemAtADistanceIsExactlyThatFar)
{
    game.SeedRandom(2026);
    for (const int distance : {1, 3, 11, FarthestDistance}) {
        frames.clear();
        Shown(game.NewProblemAtDistance(distance));
        EXPECT_EQ(FindHint(CubeState)->turnsLeft, distance);
        const Score& score = game.CurrentScore();
        EXPECT_EQ(score.level, Level::Distance);
        EXPECT_EQ(score.distance, distance);
        EXPECT_EQ(score.shortest, distance);
        EXPECT_EQ(frames.size() % ScrambleFrameCount, 0u) << distance;
        EXPECT_TRUE(lastFrame.quick);
    }
}

// A scramble given in notation sets its position from the solved cube; any other text changes
// nothing at all and says why.
TEST_F(TheGame, AGivenScrambleSetsItsProblemAndAnythingElseIsRefused)
{
    Shown(game.PlayerTurn(Turn::F));
    const Facelets before = CubeState;
    const Score score = game.CurrentScore();
    const struct {
        const char* text;
        NotationError refused;
    } refusals[] = {
        {"R U M", {.kind = NotationError::Kind::Slice, .position = 5, .character = "M"}},
        {"Rw", {.kind = NotationError::Kind::Wide, .position = 2, .character = "w"}},
        {"   ", {.kind = NotationError::Kind::Empty, .position = 0, .character = ""}},
        // Good notation, but no problem: the cube ends solved, whichever way it faces.
        {"x", {.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""}},
        {"R R'", {.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""}},
        {"R L' y2", {.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""}},
    };
    for (const auto& refusal : refusals) {
        frames.clear();
        EXPECT_EQ(Shown(game.NewProblemFrom(refusal.text)), Played{.change = Change::Refused});
        EXPECT_EQ(game.CurrentView().refusal, refusal.refused) << refusal.text;
        EXPECT_EQ(CubeState, before);
        EXPECT_EQ(game.CurrentScore(), score);
        EXPECT_TRUE(frames.empty());
    }
    ASSERT_NE(Shown(game.UndoTurn()).change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_FALSE(game.CurrentView().refusal);
    Shown(game.NewProblemFrom("R U2 F' x"));
    EXPECT_FALSE(game.CurrentView().refusal);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::T, Turn::F, Turn::F, Turn::F, Turn::X}));
    EXPECT_EQ(game.CurrentScore().level, Level::Given);
    EXPECT_EQ(game.CurrentScore().stage, Stage::Playing);
}

// What is copied reads back: the problem copied and given again is the same cube, and the turns
// copied, played on it, leave the cube as it stands.
TEST_F(TheGame, TheCopiedProblemAndTurnsReadBack)
{
    // Only the cubes matter here, not the frames.
    const auto played = [this](Played made) { return testing::PlayedOut(game, made); };
    EXPECT_EQ(game.ProblemScramble(), std::nullopt);
    game.SeedRandom(7);
    for (const Level level : {Level::Hard, Level::Easy}) {
        played(game.NewProblemOfLevel(level));
        const Facelets problem = CubeState;
        for (const Turn turn : {Turn::R, Turn::R, Turn::Y, Turn::B, Turn::X, Turn::X, Turn::X, Turn::T})
            played(game.PlayerTurn(turn));
        played(game.UndoTurn());
        const Facelets now = CubeState;
        played(game.CopyTurns());
        EXPECT_EQ(game.CurrentView().copy, (Copy{.notation = "R2 y B x'", .problem = false}));
        played(game.CopyProblem());
        ASSERT_TRUE(game.CurrentView().copy.problem);
        const std::string scramble = game.CurrentView().copy.notation;
        played(game.NewProblemFrom(scramble));
        EXPECT_EQ(CubeState, problem) << scramble;
        const auto turns = std::get<std::vector<Move>>(ParseNotation("R2 y B x'"));
        EXPECT_EQ(Moved(CubeState, turns), now);
    }
}

// What each operation tells of the game before what it did to the cube, step by step through a
// run: a problem set, or put back; the cube solved by the player's turn, by the program, or again
// outside a problem; a scramble refused; and nothing for any other turn or operation.
TEST_F(TheGame, EachOperationTellsItsNews)
{
    const auto turn = [this](Turn turn) { return [this, turn] { return Shown(game.PlayerTurn(turn)); }; };
    const auto undo = [this] { return Shown(game.UndoTurn()); };
    const auto redo = [this] { return Shown(game.RedoTurn()); };
    const auto letters = [this] { return Shown(game.SwitchLetters(FaceLetters::Program)); };
    const struct {
        const char* what;
        std::function<Played()> operation;
        News news;
    } steps[] = {
        {"nothing to take back", undo, News::None},
        {"a turn", turn(Turn::R), News::None},
        {"a whole-cube turn", turn(Turn::X), News::None},
        {"a hint", [this] { return Shown(game.AskForHint()); }, News::None},
        {"the letters on", letters, News::None},
        {"the letters off", letters, News::None},
        {"the turns copied", [this] { return Shown(game.CopyTurns()); }, News::None},
        {"the whole-cube turn taken back", undo, News::None},
        {"the cube back at solved", undo, News::SolvedAgain},
        {"a notation error", [this] { return Shown(game.NewProblemFrom("R M")); }, News::Refused},
        {"a scramble that leaves the cube solved", [this] { return Shown(game.NewProblemFrom("R R'")); }, News::Refused},
        {"a problem", [this] { return Shown(game.NewProblem(Level::Easy, TurnedRight())); }, News::ProblemSet},
        {"a turn of the problem", turn(Turn::R), News::None},
        {"its second turn", turn(Turn::R), News::None},
        {"the solving turn", turn(Turn::R), News::Solved},
        {"the solving turn taken back", undo, News::None},
        {"the solving turn made again", redo, News::Solved},
        {"a reset", [this] { return Shown(game.NewGame()); }, News::None},
        {"the reset taken back, the problem solved", undo, News::None},
        {"the reset made again", redo, News::None},
        {"the reset taken back again", undo, News::None},
        {"a turn off the solved cube", turn(Turn::F), News::None},
        {"the problem taken back with its turns",
         [this] {
             Played played;
             while (game.CurrentScore().stage != Stage::Free) played = Shown(game.UndoTurn());
             return played;
         },
         News::None},
        {"the problem made again", redo, News::ProblemSet},
        {"the program's solve", [this] { return Shown(game.SolveForPlayer()); }, News::Solved},
        {"the program's last turn taken back", undo, News::None},
        {"a reset after it", [this] { return Shown(game.NewGame()); }, News::None},
        // The problem is back, one turn from solved, whoever solved it before.
        {"that reset taken back", undo, News::ProblemSet},
        {"the program's solve outside a problem", [this] {
             Shown(game.NewGame());
             Shown(game.PlayerTurn(Turn::T));
             return Shown(game.SolveForPlayer());
         }, News::Solved},
    };
    for (const auto& step : steps) {
        const Played played = step.operation();
        EXPECT_EQ(NewsOf(played, game.CurrentScore()), step.news) << step.what;
    }
}

}  // namespace
}  // namespace tesmar
