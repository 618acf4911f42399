#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/EngineFixture.h"
#include "tests/SolvedTurned.h"
#include "turns/Game.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

using testing::Snapshot;
using testing::SolvedAfter;

// A problem one right turn away from solved.
void TurnedRight()
{
    ResetCube();
    PlayTurn(Turn::R);
}

constexpr std::int64_t Second = 1'000'000'000;

class Game : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetFrameHook([this] { frames.push_back(Snapshot(picture)); });
        SetGameClock([this] { return clockAt; });
    }

    void TearDown() override
    {
        SetGameClock(nullptr);
        EngineTest::TearDown();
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

    std::vector<std::vector<Pixel>> frames;
    std::int64_t clockAt = 0;
};

// Undo turns the same layer back in a whole animation and ends on the very picture the turn
// started from; at its last frame the turning part already shows where the facelets go.
TEST_F(Game, UndoAnimatesTheTurnBackToThePictureBeforeIt)
{
    PlayerTurn(Turn::F);
    for (const Turn turn : AllTurns) {
        const Facelets before = CubeState;
        const auto beforePicture = Snapshot(picture);
        PlayerTurn(turn);
        const auto turnedPicture = Snapshot(picture);
        frames.clear();
        ASSERT_NE(UndoTurn().change, Change::Nothing);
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
TEST_F(Game, UndoAndRedoWalkTheTurnsMadeInOrder)
{
    for (const Turn turn : {Turn::R, Turn::T, Turn::X, Turn::F}) PlayerTurn(turn);
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T}));
    ASSERT_NE(RedoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X}));
    PlayerTurn(Turn::B);
    frames.clear();
    EXPECT_EQ(RedoTurn(), Played{});
    EXPECT_TRUE(frames.empty());
    for (int i = 0; i < 4; ++i) ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    const auto solvedPicture = Snapshot(picture);
    frames.clear();
    EXPECT_EQ(UndoTurn(), Played{});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Snapshot(picture), solvedPicture);
    for (int i = 0; i < 4; ++i) ASSERT_NE(RedoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X, Turn::B}));
}

// A reset and a problem are steps of the history like turns: undo puts back the cube, the
// count and the clock as they were before, redo as they were after, neither playing a frame.
TEST_F(Game, AResetOrAProblemIsTakenBackAndMadeAgainWithoutItsScramble)
{
    NewProblem(Level::Medium, TurnedRight);
    const Score problem = CurrentScore();
    clockAt = 5 * Second;
    PlayerTurn(Turn::L);
    PlayerTurn(Turn::T);
    clockAt = 9 * Second;
    const Facelets played = CubeState;
    const Score before = CurrentScore();

    NewGame();
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(CurrentScore(), Score{});
    frames.clear();
    clockAt = 30 * Second;
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(CubeState, played);
    EXPECT_EQ(Snapshot(picture), RestingPicture());
    EXPECT_EQ(CurrentScore(), before);
    // The clock goes on from where the reset left it.
    EXPECT_EQ(CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = 4 * Second}));

    // Back before the turns and before the problem, then the problem made again, afresh.
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(CurrentScore(), Score{});
    EXPECT_EQ(UndoTurn(), Played{});
    frames.clear();
    ASSERT_EQ(RedoTurn(), Played{.change = Change::WholeCube});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(CubeState, testing::SolvedTurned(Turn::R));
    EXPECT_EQ(CurrentScore(), problem);
    EXPECT_EQ(CurrentTiming(), Timing{});
    // A new turn forgets what could be made again, the reset included.
    PlayerTurn(Turn::F);
    EXPECT_EQ(RedoTurn(), Played{});
}

// After a problem the face turns are counted, undo down and redo up, whole-cube turns not at
// all; the turn or redo that solves the cube, whichever way it faces, is noticed once.
TEST_F(Game, AProblemCountsFaceTurnsAndNoticesTheSolvedCube)
{
    struct Step {
        const char* what;
        void (*play)();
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
        {"problem", [] { NewProblem(Level::Hard, TurnedRight); }, counted(Stage::Playing, 0, false)},
        {"L", [] { PlayerTurn(Turn::L); }, counted(Stage::Playing, 1, false)},
        {"X", [] { PlayerTurn(Turn::X); }, counted(Stage::Playing, 1, false)},
        {"L", [] { PlayerTurn(Turn::L); }, counted(Stage::Playing, 2, false)},
        // R then L three times is the whole cube turned about x: solved, facing another way.
        {"L", [] { PlayerTurn(Turn::L); }, counted(Stage::Solved, 3, true)},
        {"Y", [] { PlayerTurn(Turn::Y); }, counted(Stage::Solved, 3, false)},
        {"undo Y", [] { UndoTurn(); }, counted(Stage::Solved, 3, false)},
        {"undo L", [] { UndoTurn(); }, counted(Stage::Playing, 2, false)},
        {"redo L", [] { RedoTurn(); }, counted(Stage::Solved, 3, true)},
        {"reset", [] { NewGame(); }, Score{}},
        {"R", [] { PlayerTurn(Turn::R); }, Score{.turns = 1}},
    };
    for (const Step& step : steps) {
        step.play();
        EXPECT_EQ(CurrentScore(), step.score) << step.what;
    }
    // Without a problem, coming back to solved is no achievement, but it is noticed once.
    for (int i = 0; i < 3; ++i) PlayerTurn(Turn::R);
    EXPECT_EQ(CurrentScore(), (Score{.turns = 4, .solvedFreely = true}));
    PlayerTurn(Turn::Y);
    EXPECT_EQ(CurrentScore(), (Score{.turns = 4}));
}

// The clock starts at the first face turn after the problem is set, not at a whole-cube turn,
// and stops at the turn that solves it; taking that turn back sets it going again.
TEST_F(Game, TheClockRunsFromTheFirstFaceTurnToTheSolvingOne)
{
    clockAt = 100 * Second;
    NewProblem(Level::Easy, TurnedRight);
    PlayerTurn(Turn::X);
    clockAt += 7 * Second;
    EXPECT_EQ(CurrentTiming(), Timing{});
    PlayerTurn(Turn::X);
    PlayerTurn(Turn::X);
    PlayerTurn(Turn::X);
    PlayerTurn(Turn::L);
    clockAt += 2 * Second;
    EXPECT_EQ(CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = 2 * Second}));
    PlayerTurn(Turn::L);
    clockAt += Second / 2;
    PlayerTurn(Turn::L);
    const Timing solved{.started = true, .running = false, .elapsed = 2 * Second + Second / 2};
    EXPECT_EQ(CurrentTiming(), solved);
    clockAt += 60 * Second;
    EXPECT_EQ(CurrentTiming(), solved);
    UndoTurn();
    clockAt += Second;
    EXPECT_EQ(CurrentTiming(), (Timing{.started = true, .running = true, .elapsed = solved.elapsed + Second}));
}

// Each level keeps its fewest turns and its shortest time of this run; a result says which of
// them it is.
TEST_F(Game, EachLevelKeepsItsBestCountAndTime)
{
    const auto solve = [&](Level level, int rounds, std::int64_t seconds) {
        NewProblem(level, TurnedRight);
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < 4; ++i) PlayerTurn(Turn::F);
        PlayerTurn(Turn::L);
        PlayerTurn(Turn::L);
        clockAt += seconds * Second;
        PlayerTurn(Turn::L);
        const Score& score = CurrentScore();
        return std::pair(score.bestTurns, score.bestTime);
    };
    EXPECT_EQ(solve(Level::Easy, 1, 20), std::pair(true, true));
    EXPECT_EQ(solve(Level::Easy, 0, 30), std::pair(true, false));
    EXPECT_EQ(solve(Level::Easy, 2, 10), std::pair(false, true));
    EXPECT_EQ(BestOf(Level::Easy), (Best{.turns = 3, .time = 10 * Second}));
    EXPECT_EQ(solve(Level::Hard, 2, 40), std::pair(true, true));
    EXPECT_EQ(BestOf(Level::Hard), (Best{.turns = 11, .time = 40 * Second}));
    EXPECT_EQ(BestOf(Level::Medium), Best{});
}

// The solve plays a shortest solution, every turn animated in full as the player's would be,
// and kept to be taken back; the problem is solved, but by the program, for no result.
TEST_F(Game, TheSolvePlaysAShortestSolutionAndCountsForNothing)
{
    NewProblem(Level::Medium, [] {
        ResetCube();
        PlayTurn(Turn::R);
        PlayTurn(Turn::T);
    });
    frames.clear();
    const Played solve = SolveForPlayer();
    EXPECT_TRUE(IsSolvedUpToOrientation(CubeState));
    EXPECT_EQ(frames.size(), 6u * NormalFrameCount);
    const Score& score = CurrentScore();
    EXPECT_EQ(score.stage, Stage::Solved);
    EXPECT_TRUE(score.solvedForPlayer);
    EXPECT_EQ(score.solutionTurns, 6);
    EXPECT_FALSE(score.justSolved);
    EXPECT_EQ(BestOf(Level::Medium), Best{});
    EXPECT_EQ(solve, Played{.change = Change::WholeCube});
    // Taken back turn by turn; made again by the player, it is still no result of theirs.
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_EQ(CurrentScore().stage, Stage::Playing);
    ASSERT_NE(RedoTurn().change, Change::Nothing);
    EXPECT_FALSE(CurrentScore().justSolved);
    EXPECT_EQ(BestOf(Level::Medium), Best{});
    // On a solved cube it does nothing.
    frames.clear();
    EXPECT_EQ(SolveForPlayer(), Played{});
    EXPECT_TRUE(frames.empty());
}

// Outside a problem the program's solve is told only while the cube stands solved: its turns taken
// back and one made again leave a cube to solve, the solve told again once the last is made again.
TEST_F(Game, OutsideAProblemTheProgramsSolveHoldsOnlyWhileTheCubeStandsSolved)
{
    PlayerTurn(Turn::R);
    ASSERT_EQ(SolveForPlayer(), Played{.change = Change::WholeCube});
    EXPECT_TRUE(CurrentScore().solvedForPlayer);
    EXPECT_EQ(CurrentScore().solutionTurns, 3);
    for (int turn = 0; turn < 3; ++turn) ASSERT_EQ(UndoTurn().change, Change::QuarterTurn);
    EXPECT_FALSE(CurrentScore().solvedForPlayer);
    for (int turn = 0; turn < 2; ++turn) {
        const Played redone = RedoTurn();
        ASSERT_EQ(redone.change, Change::QuarterTurn);
        EXPECT_FALSE(IsSolvedUpToOrientation(CubeState));
        EXPECT_FALSE(CurrentScore().solvedForPlayer) << "after " << turn + 1 << " of the program's turns made again";
        EXPECT_EQ(NewsOf(redone, CurrentScore()), News::None);
    }
    const Played last = RedoTurn();
    EXPECT_TRUE(IsSolvedUpToOrientation(CubeState));
    EXPECT_TRUE(CurrentScore().solvedForPlayer);
    EXPECT_EQ(CurrentScore().solutionTurns, 3);
    EXPECT_EQ(NewsOf(last, CurrentScore()), News::SolvedAgain);
}

// A problem at a distance is that far from solved, and set at the problems' pace.
TEST_F(Game, AProblemAtADistanceIsExactlyThatFar)
{
    SeedRandom(2026);
    for (const int distance : {1, 3, 11, FarthestDistance}) {
        frames.clear();
        NewProblemAtDistance(distance);
        EXPECT_EQ(FindHint(CubeState)->turnsLeft, distance);
        const Score& score = CurrentScore();
        EXPECT_EQ(score.level, Level::Distance);
        EXPECT_EQ(score.distance, distance);
        EXPECT_EQ(score.shortest, distance);
        EXPECT_EQ(frames.size() % ScrambleFrameCount, 0u) << distance;
        EXPECT_TRUE(CurrentFrame().quick);
    }
}

// A scramble given in notation sets its position from the solved cube; any other text changes
// nothing at all and says why.
TEST_F(Game, AGivenScrambleSetsItsProblemAndAnythingElseIsRefused)
{
    PlayerTurn(Turn::F);
    const Facelets before = CubeState;
    const Score score = CurrentScore();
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
        EXPECT_EQ(NewProblemFrom(refusal.text), Played{.change = Change::Refused});
        EXPECT_EQ(CurrentGame().refusal, refusal.refused) << refusal.text;
        EXPECT_EQ(CubeState, before);
        EXPECT_EQ(CurrentScore(), score);
        EXPECT_TRUE(frames.empty());
    }
    ASSERT_NE(UndoTurn().change, Change::Nothing);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_FALSE(CurrentGame().refusal);
    NewProblemFrom("R U2 F' x");
    EXPECT_FALSE(CurrentGame().refusal);
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::T, Turn::F, Turn::F, Turn::F, Turn::X}));
    EXPECT_EQ(CurrentScore().level, Level::Given);
    EXPECT_EQ(CurrentScore().stage, Stage::Playing);
}

// What is copied reads back: the problem copied and given again is the same cube, and the turns
// copied, played on it, leave the cube as it stands.
TEST_F(Game, TheCopiedProblemAndTurnsReadBack)
{
    // Only the cubes matter here, not the frames.
    SetFrameHook(nullptr);
    EXPECT_EQ(ProblemScramble(), std::nullopt);
    SeedRandom(7);
    for (const Level level : {Level::Hard, Level::Easy}) {
        NewProblem(level, level == Level::Hard ? ScrambleHard : ScrambleEasy);
        const Facelets problem = CubeState;
        for (const Turn turn : {Turn::R, Turn::R, Turn::Y, Turn::B, Turn::X, Turn::X, Turn::X, Turn::T}) PlayerTurn(turn);
        UndoTurn();
        const Facelets now = CubeState;
        CopyTurns();
        EXPECT_EQ(CurrentGame().copy, (Copy{.notation = "R2 y B x'", .problem = false}));
        CopyProblem();
        ASSERT_TRUE(CurrentGame().copy.problem);
        const std::string scramble = CurrentGame().copy.notation;
        NewProblemFrom(scramble);
        EXPECT_EQ(CubeState, problem) << scramble;
        const auto turns = std::get<std::vector<Move>>(ParseNotation("R2 y B x'"));
        EXPECT_EQ(Moved(CubeState, turns), now);
    }
}

// What each operation tells of the game before what it did to the cube, step by step through a
// run: a problem set, or put back; the cube solved by the player's turn, by the program, or again
// outside a problem; a scramble refused; and nothing for any other turn or operation.
TEST_F(Game, EachOperationTellsItsNews)
{
    const auto turn = [](Turn turn) { return [turn] { return PlayerTurn(turn); }; };
    const auto undo = [] { return UndoTurn(); };
    const auto redo = [] { return RedoTurn(); };
    const auto letters = [] { return SwitchLetters(FaceLetters::Program); };
    const struct {
        const char* what;
        std::function<Played()> operation;
        News news;
    } steps[] = {
        {"nothing to take back", undo, News::None},
        {"a turn", turn(Turn::R), News::None},
        {"a whole-cube turn", turn(Turn::X), News::None},
        {"a hint", AskForHint, News::None},
        {"the letters on", letters, News::None},
        {"the letters off", letters, News::None},
        {"the turns copied", CopyTurns, News::None},
        {"the whole-cube turn taken back", undo, News::None},
        {"the cube back at solved", undo, News::SolvedAgain},
        {"a notation error", [] { return NewProblemFrom("R M"); }, News::Refused},
        {"a scramble that leaves the cube solved", [] { return NewProblemFrom("R R'"); }, News::Refused},
        {"a problem", [] { return NewProblem(Level::Easy, TurnedRight); }, News::ProblemSet},
        {"a turn of the problem", turn(Turn::R), News::None},
        {"its second turn", turn(Turn::R), News::None},
        {"the solving turn", turn(Turn::R), News::Solved},
        {"the solving turn taken back", undo, News::None},
        {"the solving turn made again", redo, News::Solved},
        {"a reset", NewGame, News::None},
        {"the reset taken back, the problem solved", undo, News::None},
        {"the reset made again", redo, News::None},
        {"the reset taken back again", undo, News::None},
        {"a turn off the solved cube", turn(Turn::F), News::None},
        {"the problem taken back with its turns",
         [] {
             Played played;
             while (CurrentScore().stage != Stage::Free) played = UndoTurn();
             return played;
         },
         News::None},
        {"the problem made again", redo, News::ProblemSet},
        {"the program's solve", SolveForPlayer, News::Solved},
        {"the program's last turn taken back", undo, News::None},
        {"a reset after it", NewGame, News::None},
        // The problem is back, one turn from solved, whoever solved it before.
        {"that reset taken back", undo, News::ProblemSet},
        {"the program's solve outside a problem", [] {
             NewGame();
             PlayerTurn(Turn::T);
             return SolveForPlayer();
         }, News::Solved},
    };
    for (const auto& step : steps) {
        const Played played = step.operation();
        EXPECT_EQ(NewsOf(played, CurrentScore()), step.news) << step.what;
    }
}

}  // namespace
}  // namespace tesmar
