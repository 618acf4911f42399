#include <gtest/gtest.h>

#include <vector>

#include "tests/EngineFixture.h"
#include "tests/SolvedTurned.h"
#include "turns/Game.h"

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

class Game : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetFrameHook([this] { frames.push_back(Snapshot(picture)); });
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
        ASSERT_TRUE(UndoTurn());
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
    ASSERT_TRUE(UndoTurn());
    ASSERT_TRUE(UndoTurn());
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T}));
    ASSERT_TRUE(RedoTurn());
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X}));
    PlayerTurn(Turn::B);
    frames.clear();
    EXPECT_FALSE(RedoTurn());
    EXPECT_TRUE(frames.empty());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(UndoTurn());
    EXPECT_EQ(CubeState, SolvedState);
    const auto solvedPicture = Snapshot(picture);
    frames.clear();
    EXPECT_FALSE(UndoTurn());
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Snapshot(picture), solvedPicture);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(RedoTurn());
    EXPECT_EQ(CubeState, SolvedAfter({Turn::R, Turn::T, Turn::X, Turn::B}));
}

// A reset and a problem each start a history of their own.
TEST_F(Game, AResetOrAProblemForgetsTheTurnsMade)
{
    PlayerTurn(Turn::R);
    NewGame();
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_FALSE(UndoTurn());
    PlayerTurn(Turn::T);
    ASSERT_TRUE(UndoTurn());
    NewProblem(TurnedRight);
    EXPECT_FALSE(UndoTurn());
    EXPECT_FALSE(RedoTurn());
    EXPECT_EQ(CubeState, testing::SolvedTurned(Turn::R));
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
    const Step steps[] = {
        {"problem", [] { NewProblem(TurnedRight); }, {.stage = Stage::Playing, .turns = 0, .justSolved = false}},
        {"L", [] { PlayerTurn(Turn::L); }, {.stage = Stage::Playing, .turns = 1, .justSolved = false}},
        {"X", [] { PlayerTurn(Turn::X); }, {.stage = Stage::Playing, .turns = 1, .justSolved = false}},
        {"L", [] { PlayerTurn(Turn::L); }, {.stage = Stage::Playing, .turns = 2, .justSolved = false}},
        // R then L three times is the whole cube turned about x: solved, facing another way.
        {"L", [] { PlayerTurn(Turn::L); }, {.stage = Stage::Solved, .turns = 3, .justSolved = true}},
        {"Y", [] { PlayerTurn(Turn::Y); }, {.stage = Stage::Solved, .turns = 3, .justSolved = false}},
        {"undo Y", [] { UndoTurn(); }, {.stage = Stage::Solved, .turns = 3, .justSolved = false}},
        {"undo L", [] { UndoTurn(); }, {.stage = Stage::Playing, .turns = 2, .justSolved = false}},
        {"redo L", [] { RedoTurn(); }, {.stage = Stage::Solved, .turns = 3, .justSolved = true}},
        {"reset", NewGame, {.stage = Stage::Free, .turns = 0, .justSolved = false}},
        {"R", [] { PlayerTurn(Turn::R); }, {.stage = Stage::Free, .turns = 1, .justSolved = false}},
    };
    for (const Step& step : steps) {
        step.play();
        EXPECT_EQ(CurrentScore(), step.score) << step.what;
    }
    // Without a problem, coming back to solved is no achievement.
    for (int i = 0; i < 3; ++i) PlayerTurn(Turn::R);
    EXPECT_EQ(CurrentScore(), (Score{.stage = Stage::Free, .turns = 4, .justSolved = false}));
}

}  // namespace
}  // namespace tesmar
