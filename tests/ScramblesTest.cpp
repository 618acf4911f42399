/*
 * Checks the twist and swap macros, the three scramble levels and the random numbers they draw.
 * Macros and turn tables change the shared CubeState directly, whereas a level hands back a
 * Motion: PlayOut draws its frames and EndOf gives the state it ends in, which a test stores in
 * CubeState before using the corner helpers. Expected scrambles are rebuilt from a second Random
 * with the same seed, so they match only while both sides take the same numbers in the same order.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "model/Solver.h"
#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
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
    // Compared as sets, so a corner twisted at home still passes: positions 3, 14 and 21 showing
    // 21, 3 and 14 count as in place, but showing 7, 23 and 15 they do not.
    for (const auto& corner : Corners) {
        const std::set<int> home(corner.begin(), corner.end());
        const std::set<int> now{CubeState[corner[0]], CubeState[corner[1]], CubeState[corner[2]]};
        if (now != home) return false;
    }
    return true;
}

bool BottomLayerSolved()
{
    // The twelve facelets of corners 0, 1, 4 and 5. Each must show its own identity, so a bottom
    // corner twisted in place fails here, unlike in EveryCornerInItsPlace.
    for (const int p : {8, 9, 10, 11, 0, 1, 4, 5, 16, 18, 20, 22})
        if (CubeState[p] != p) return false;
    return true;
}

// The levels, the hard one going on from the cube as it stands.
Motion Hard(Random& random) { return ScrambleHard(random, CubeState); }

class Scrambles : public testing::EngineTest {
protected:
    // Every frame of the quick run drawn, as the game's window draws it: how many there were.
    static int FramesOf(const Motion& run)
    {
        EXPECT_TRUE(run.quick);
        EXPECT_EQ(run.frames, ScrambleFrameCount);
        int frames = 0;
        testing::PlayOut(run, [&frames](const FrameProgress& progress) {
            ++frames;
            EXPECT_TRUE(progress.quick);
        });
        return frames;
    }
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
        // One kind number serves both macros, though they touch different corners: kind 0 twists
        // the top corners other than 2, and swaps 3 with 7.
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
            // One facelet is enough: a corner known to be in its place is untwisted exactly when
            // its first position shows its own identity.
            const bool untouched = CubeState[Corners[corner][0]] == Corners[corner][0];
            EXPECT_EQ(untouched, corner == c.untwisted) << "twist " << c.kind << " corner " << corner;
        }

        ResetCube();
        SwapMacro(c.kind);
        EXPECT_TRUE(BottomLayerSolved()) << c.kind;
        std::set<int> moved;
        for (const int corner : {2, 3, 6, 7}) {
            // A corner counts as moved when its first position shows another corner's facelet, so
            // a twist that comes with the swap makes no difference.
            const int p = Corners[corner][0];
            if (std::find(Corners[corner].begin(), Corners[corner].end(), CubeState[p]) == Corners[corner].end())
                moved.insert(corner);
        }
        EXPECT_EQ(moved, c.swapped) << "swap " << c.kind;
    }
}

TEST_F(Scrambles, AMacroOfAnUnknownKindPlaysNothing)
{
    int frames = 0;
    const FrameShown counted = [&frames](const FrameProgress&) { ++frames; };
    const auto before = Snapshot(picture);
    for (const int kind : {-1, 4, 100}) {
        TwistMacro(kind, counted);
        SwapMacro(kind, counted);
    }
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(CubeState, SolvedState);
    EXPECT_EQ(Snapshot(picture), before);
}

// A level changes no cube itself: its quick run, played out, ends on the problem at rest.
TEST_F(Scrambles, EachLevelPlaysItsTurnsAtThreeFramesAndLeavesEighteen)
{
    struct Case {
        const char* name;
        Motion (*scramble)(Random&);
        // At three frames a turn, 100 turns make 300, easy's 20 twists of 12 turns make 720, and
        // medium's 10 twists and 10 swaps of 15 turns make 10 x 27 x 3 = 810.
        int frames;
    };
    for (const Case& c : {Case{"hard", Hard, 300}, Case{"medium", ScrambleMedium, 810}, Case{"easy", ScrambleEasy, 720}}) {
        Random random(7);
        // The cube isn't reset between levels, so medium and easy are called on the scramble
        // before them and must still leave CubeState as it was.
        const Facelets before = CubeState;
        const Motion run = c.scramble(random);
        EXPECT_EQ(CubeState, before) << c.name;
        EXPECT_EQ(FramesOf(run), c.frames) << c.name;
        EXPECT_EQ(FrameCount, NormalFrameCount) << c.name;
        EXPECT_EQ(View, defaultView) << c.name;
        EXPECT_EQ(CountPixels(picture, MarkerColour), 0) << c.name;
        CubeState = EndOf(run);
        EXPECT_EQ(Snapshot(picture), RestingPicture()) << c.name;
    }
    int after = 0;
    TurnXp([&after](const FrameProgress&) { ++after; });
    EXPECT_EQ(after, 18);
}

TEST_F(Scrambles, EasierLevelsStartFromSolvedAndKeepTheBottomLayer)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Random random(seed);
        // Moves the cube off solved first, so a level that started from CubeState instead of
        // SolvedState would fail the check on from.
        for (const Turn turn : {Turn::O, Turn::R, Turn::B}) ApplyTurnTable(TableOf(turn));
        const Motion easy = ScrambleEasy(random);
        EXPECT_EQ(easy.from, SolvedState) << "easy, seed " << seed;
        CubeState = EndOf(easy);
        EXPECT_TRUE(BottomLayerSolved()) << "easy, seed " << seed;
        EXPECT_TRUE(EveryCornerInItsPlace()) << "easy, seed " << seed;

        for (const Turn turn : {Turn::O, Turn::L, Turn::F}) ApplyTurnTable(TableOf(turn));
        const Motion medium = ScrambleMedium(random);
        EXPECT_EQ(medium.from, SolvedState) << "medium, seed " << seed;
        CubeState = EndOf(medium);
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
        Motion (*scramble)(Random&);
        // The level's turns from the next random numbers, as its macros and face turns make them.
        void (*playDraw)(Random&);
        std::uint32_t seed;
        int frames;
    };
    // The odds follow from the top corners alone. Twists keep them in place and three of them fix
    // the fourth, so easy reaches at most 3 x 3 x 3 = 27 states. Medium's ten swaps make an even
    // exchange, allowing 12 of the 24 arrangements, and 12 x 27 = 324.
    const Case cases[] = {
        {"easy", ScrambleEasy, [](Random& random) { for (int i = 0; i < 20; ++i) TwistMacro(random(4)); }, 6, 720},
        {"medium", ScrambleMedium,
         [](Random& random) {
             for (int i = 0; i < 10; ++i) {
                 TwistMacro(random(4));
                 SwapMacro(random(4));
             }
         },
         358, 810},
        {"hard", Hard,
         [](Random& random) {
             for (int i = 0; i < 100; ++i) PlayTurn(FaceTurns[static_cast<std::size_t>(random(6))]);
         },
         51736, 300},
    };
    for (const Case& c : cases) {
        Random drawn(c.seed);
        FrameCount = 0;
        ResetCube();
        c.playDraw(drawn);
        ASSERT_TRUE(IsSolvedUpToOrientation(CubeState)) << c.name << ": the seed's first draw no longer solves";
        ResetCube();
        // The generator isn't reseeded, so this takes up where the first draw stopped: for easy,
        // with its 21st to 40th numbers.
        c.playDraw(drawn);
        const Facelets second = CubeState;
        FrameCount = NormalFrameCount;

        ResetCube();
        Random random(c.seed);
        const Motion run = c.scramble(random);
        EXPECT_EQ(EndOf(run), second) << c.name;
        EXPECT_FALSE(IsSolvedUpToOrientation(EndOf(run))) << c.name;
        EXPECT_EQ(FramesOf(run), c.frames) << c.name;
    }
}

TEST_F(Scrambles, TheHardLevelWalksOnFromThePositionItFinds)
{
    // The order counts: a drawn 0 stands for L, 1 for R, and so on to 5 for F. Spelled out rather
    // than read from FaceTurns, it pins the turn each number gives.
    constexpr std::array<Turn, 6> faces{Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F};
    TurnZpm();
    const Facelets start = CubeState;
    Random drawn(42);
    for (int i = 0; i < 100; ++i) ApplyTurnTable(TableOf(faces[static_cast<std::size_t>(drawn(6))]));
    const Facelets expected = CubeState;

    CubeState = start;
    Random random(42);
    const Motion run = ScrambleHard(random, CubeState);
    EXPECT_EQ(run.from, start);
    EXPECT_EQ(EndOf(run), expected);
    EXPECT_NE(EndOf(run), start);
}

TEST_F(Scrambles, ScramblesDifferWithTheSeed)
{
    const auto medium = [](std::uint32_t seed) {
        Random random(seed);
        return EndOf(ScrambleMedium(random));
    };
    EXPECT_EQ(medium(1), medium(1));
    EXPECT_NE(medium(2), medium(1));
}

TEST(RandomNumbers, StayInRangeAndReachEveryValue)
{
    Random random(3);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int r = random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++seen[static_cast<std::size_t>(r)];
    }
    // An even spread gives 1000 each; the bound of 800 leaves room for chance, and the fixed seed
    // gives the same counts in every run.
    for (const int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random(1), 0);
    EXPECT_THROW(random(0), std::invalid_argument);
}

// Whatever ends a scramble's frames early, the turns after it animate in full.
TEST_F(Scrambles, AThrowInsideAScrambleLeavesEighteenFramesATurn)
{
    for (Motion (*scramble)(Random&) : {Hard, ScrambleMedium, ScrambleEasy}) {
        Random random(1);
        int frame = 0;
        EXPECT_THROW(testing::PlayOut(scramble(random),
                                      [&frame](const FrameProgress&) {
                                          // At three frames a turn, the fifth is the second frame
                                          // of the second turn, so the throw comes in the middle
                                          // of a turn.
                                          if (++frame == 5) throw std::runtime_error("stopped");
                                      }),
                     std::runtime_error);
        EXPECT_EQ(FrameCount, NormalFrameCount);
        EXPECT_EQ(View, defaultView);
    }
}

}  // namespace
}  // namespace tesmar
