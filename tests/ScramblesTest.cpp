#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "model/Solver.h"
#include "tests/EngineFixture.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

using testing::CountPixels;
using testing::Snapshot;

// The eight corners, each as its three facelet positions.
constexpr std::array<std::array<int, 3>, 8> Corners{{
    {0, 8, 16}, {1, 10, 20}, {2, 12, 17}, {3, 14, 21},
    {4, 9, 18}, {5, 11, 22}, {6, 13, 19}, {7, 15, 23},
}};

bool EveryCornerInItsPlace()
{
    for (const auto& corner : Corners) {
        const std::set<int> home(corner.begin(), corner.end());
        const std::set<int> now{CubeState[corner[0]], CubeState[corner[1]], CubeState[corner[2]]};
        if (now != home) return false;
    }
    return true;
}

bool BottomLayerSolved()
{
    for (const int p : {8, 9, 10, 11, 0, 1, 4, 5, 16, 18, 20, 22})
        if (CubeState[p] != p) return false;
    return true;
}

class Scrambles : public testing::EngineTest {
protected:
    void CountFrames()
    {
        frames = 0;
        SetFrameHook([this] {
            ++frames;
            EXPECT_EQ(FrameCount, ScrambleFrameCount);
        });
    }

    int frames = 0;
};

TEST_F(Scrambles, TheFirstMacrosFromSolvedGiveTheseStates)
{
    TwistMacro(0);
    EXPECT_EQ(CubeState, (Facelets{0, 1, 2, 21, 4, 5, 19, 15, 8, 9, 10, 11, 12, 6, 3, 23, 16, 17, 18, 13, 20, 14, 22, 7}));
    ResetCube();
    SwapMacro(0);
    EXPECT_EQ(CubeState, (Facelets{0, 1, 2, 7, 4, 5, 6, 3, 8, 9, 10, 11, 12, 13, 23, 21, 16, 17, 18, 19, 20, 15, 22, 14}));
}

TEST_F(Scrambles, TwistsTurnCornersInPlaceAndSwapsExchangeTwo)
{
    // Top corners by their index in Corners: back-left 2, front-left 3, back-right 6, front-right 7.
    struct Case {
        int kind;
        int untwisted;
        std::set<int> swapped;
    };
    const Case cases[] = {{0, 2, {3, 7}}, {1, 6, {2, 3}}, {2, 7, {2, 6}}, {3, 3, {6, 7}}};
    for (const Case& c : cases) {
        ResetCube();
        TwistMacro(c.kind);
        EXPECT_TRUE(BottomLayerSolved()) << c.kind;
        EXPECT_TRUE(EveryCornerInItsPlace()) << c.kind;
        for (const int corner : {2, 3, 6, 7}) {
            const bool untouched = CubeState[Corners[corner][0]] == Corners[corner][0];
            EXPECT_EQ(untouched, corner == c.untwisted) << "twist " << c.kind << " corner " << corner;
        }

        ResetCube();
        SwapMacro(c.kind);
        EXPECT_TRUE(BottomLayerSolved()) << c.kind;
        std::set<int> moved;
        for (const int corner : {2, 3, 6, 7}) {
            const int p = Corners[corner][0];
            if (std::find(Corners[corner].begin(), Corners[corner].end(), CubeState[p]) == Corners[corner].end())
                moved.insert(corner);
        }
        EXPECT_EQ(moved, c.swapped) << "swap " << c.kind;
    }
}

TEST_F(Scrambles, AMacroOfAnUnknownKindPlaysNothing)
{
    CountFrames();
    const auto before = Snapshot(picture);
    for (const int kind : {-1, 4, 100}) {
        TwistMacro(kind);
        SwapMacro(kind);
    }
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(Snapshot(picture), before);
}

TEST_F(Scrambles, EachLevelPlaysItsTurnsAtThreeFramesAndRestoresEighteen)
{
    struct Case {
        const char* name;
        void (*scramble)();
        int frames;
    };
    for (const Case& c : {Case{"hard", ScrambleHard, 300}, Case{"medium", ScrambleMedium, 810}, Case{"easy", ScrambleEasy, 720}}) {
        SeedRandom(7);
        CountFrames();
        c.scramble();
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(FrameCount, NormalFrameCount) << c.name;
        EXPECT_EQ(View, defaultView) << c.name;
        EXPECT_EQ(CountPixels(picture, MarkerColour), 0) << c.name;
        EXPECT_EQ(Snapshot(picture), RestingPicture()) << c.name;
        SetFrameHook(nullptr);
    }
    int after = 0;
    SetFrameHook([&] { ++after; });
    TurnXp();
    EXPECT_EQ(after, 18);
}

TEST_F(Scrambles, EasierLevelsStartFromSolvedAndKeepTheBottomLayer)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SeedRandom(seed);
        for (const Turn turn : {Turn::O, Turn::R, Turn::B}) ApplyTurnTable(TableOf(turn));
        ScrambleEasy();
        EXPECT_TRUE(BottomLayerSolved()) << "easy, seed " << seed;
        EXPECT_TRUE(EveryCornerInItsPlace()) << "easy, seed " << seed;

        for (const Turn turn : {Turn::O, Turn::L, Turn::F}) ApplyTurnTable(TableOf(turn));
        ScrambleMedium();
        EXPECT_TRUE(BottomLayerSolved()) << "medium, seed " << seed;
    }
}

// Each level's first draw from these seeds leaves the cube solved, whichever way it faces (found
// by trying every seed from 0 up; about one easy draw in 27 and one medium draw in 300 does).
// The level draws again and plays only that, as one quick run.
TEST_F(Scrambles, ADrawThatWouldLeaveTheCubeSolvedIsDrawnAgain)
{
    struct Case {
        const char* name;
        void (*scramble)();
        // The level's turns from the next random numbers, as its macros and face turns make them.
        void (*playDraw)();
        std::uint32_t seed;
        int frames;
    };
    const Case cases[] = {
        {"easy", ScrambleEasy, [] { for (int i = 0; i < 20; ++i) TwistMacro(Random(4)); }, 6, 720},
        {"medium", ScrambleMedium,
         [] {
             for (int i = 0; i < 10; ++i) {
                 TwistMacro(Random(4));
                 SwapMacro(Random(4));
             }
         },
         358, 810},
        {"hard", ScrambleHard,
         [] {
             for (int i = 0; i < 100; ++i) PlayTurn(FaceTurns[static_cast<std::size_t>(Random(6))]);
         },
         51736, 300},
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        FrameCount = 0;
        ResetCube();
        c.playDraw();
        ASSERT_TRUE(IsSolvedUpToOrientation(CubeState)) << c.name << ": the seed's first draw no longer solves";
        ResetCube();
        c.playDraw();
        const Facelets second = CubeState;
        FrameCount = NormalFrameCount;

        ResetCube();
        SeedRandom(c.seed);
        CountFrames();
        c.scramble();
        EXPECT_EQ(CubeState, second) << c.name;
        EXPECT_FALSE(IsSolvedUpToOrientation(CubeState)) << c.name;
        EXPECT_EQ(frames, c.frames) << c.name;
        SetFrameHook(nullptr);
    }
}

TEST_F(Scrambles, TheHardLevelWalksOnFromThePositionItFinds)
{
    constexpr std::array<Turn, 6> faces{Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F};
    TurnZpm();
    const Facelets start = CubeState;
    SeedRandom(42);
    for (int i = 0; i < 100; ++i) ApplyTurnTable(TableOf(faces[static_cast<std::size_t>(Random(6))]));
    const Facelets expected = CubeState;

    CubeState = start;
    SeedRandom(42);
    ScrambleHard();
    EXPECT_EQ(CubeState, expected);
    EXPECT_NE(CubeState, start);
}

TEST_F(Scrambles, ScramblesDifferWithTheSeed)
{
    SeedRandom(1);
    ScrambleMedium();
    const Facelets first = CubeState;
    SeedRandom(1);
    ScrambleMedium();
    EXPECT_EQ(CubeState, first);
    SeedRandom(2);
    ScrambleMedium();
    EXPECT_NE(CubeState, first);
}

TEST(RandomNumbers, StayInRangeAndReachEveryValue)
{
    SeedRandom(3);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int r = Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (const int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(Random(1), 0);
    EXPECT_THROW(Random(0), std::invalid_argument);
}

// Whatever ends a scramble early, the turns after it animate in full.
TEST_F(Scrambles, AThrowInsideAScrambleLeavesEighteenFramesATurn)
{
    for (void (*scramble)() : {ScrambleHard, ScrambleMedium, ScrambleEasy}) {
        int frame = 0;
        SetFrameHook([&] {
            if (++frame == 5) throw std::runtime_error("stopped");
        });
        EXPECT_THROW(scramble(), std::runtime_error);
        EXPECT_EQ(FrameCount, NormalFrameCount);
        EXPECT_EQ(View, defaultView);
    }
}

}  // namespace
}  // namespace tesmar
