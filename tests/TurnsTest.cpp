#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "render/Slabs.h"
#include "tests/EngineFixture.h"

namespace tesmar {
namespace {

using testing::CountPixels;
using testing::Snapshot;

class Turns : public testing::EngineTest {
protected:
    // Plays the turn and keeps the picture of every frame, and what each frame left behind.
    void PlayRecording(void (*turn)(const FrameShown&))
    {
        frames.clear();
        turn([this](const FrameProgress&) {
            frames.push_back(Snapshot(picture));
            EXPECT_EQ(View, defaultView) << "frame " << frames.size();
            EXPECT_EQ(CountPixels(picture, MarkerColour), 0) << "frame " << frames.size();
        });
    }

    std::vector<std::vector<Pixel>> frames;
};

struct FrameCase {
    std::string name;
    void (*turn)(const FrameShown&);
    std::uint8_t frameCount;
    int frame;
    void (*still)();
    void (*turning)();
    bool turningFirst;
    ScreenVector ViewState::*a;
    ScreenVector ViewState::*b;
    ScreenVector expectedA;
    ScreenVector expectedB;
};

// Each frame must be the still half with the default View and the turning half with the two
// axis vectors rotated to exactly these values.
TEST_F(Turns, FramesPaintTheTurningHalfWithTheRotatedAxes)
{
    const FrameCase cases[] = {
        {"R 1/18", TurnXp, 18, 1, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {3, -102}, {-40, 21}},
        {"R 9/18", TurnXp, 18, 9, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {28, -92}, {-28, -49}},
        {"R 18/18", TurnXp, 18, 18, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {40, -30}, {0, -100}},
        {"L 9/18", TurnXm, 18, 9, DrawSlabXp, DrawSlabXm, true, &ViewState::AxisY, &ViewState::AxisZ, {-28, -49}, {-28, 92}},
        {"R 1/3", TurnXp, 3, 1, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {20, -102}, {-35, -24}},
        {"R 2/3", TurnXp, 3, 2, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {35, -76}, {-20, -72}},
        {"R 3/3", TurnXp, 3, 3, DrawSlabXm, DrawSlabXp, false, &ViewState::AxisY, &ViewState::AxisZ, {40, -30}, {0, -100}},
        {"T 18/18", TurnYp, 18, 18, DrawSlabYm, DrawSlabYp, false, &ViewState::AxisZ, &ViewState::AxisX, {-100, 0}, {-40, 30}},
        {"F 9/18", TurnZp, 18, 9, DrawSlabZm, DrawSlabZp, false, &ViewState::AxisX, &ViewState::AxisY, {71, 71}, {71, -71}},
    };
    for (const FrameCase& c : cases) {
        FrameCount = c.frameCount;
        ResetCube();
        PlayRecording(c.turn);
        ASSERT_EQ(frames.size(), c.frameCount) << c.name;

        ResetState();
        ClearPicture();
        auto turning = [&] {
            View.*c.a = c.expectedA;
            View.*c.b = c.expectedB;
            c.turning();
            View = defaultView;
        };
        if (c.turningFirst) {
            turning();
            c.still();
        } else {
            c.still();
            turning();
        }
        EXPECT_EQ(frames[static_cast<std::size_t>(c.frame - 1)], Snapshot(picture)) << c.name;
    }
}

TEST_F(Turns, WholeCubeTurnsRotateBothHalves)
{
    PlayRecording(TurnXpm);
    ASSERT_EQ(frames.size(), 18u);
    ResetState();
    ClearPicture();
    View.AxisY = {40, -30};
    View.AxisZ = {0, -100};
    DrawSlabXm();
    DrawSlabXp();
    View = defaultView;
    EXPECT_EQ(frames.back(), Snapshot(picture));
}

TEST_F(Turns, EveryTurnAnimatesThenCommitsItsTableAndRestsWithTheDefaultView)
{
    struct Case {
        void (*turn)(const FrameShown&);
        Turn table;
    };
    const Case cases[] = {{TurnXm, Turn::L}, {TurnXp, Turn::R}, {TurnXpm, Turn::X}, {TurnYm, Turn::O}, {TurnYp, Turn::T},
                          {TurnYpm, Turn::Y}, {TurnZm, Turn::B}, {TurnZp, Turn::F}, {TurnZpm, Turn::Z}};
    ResetState();
    for (const Case& c : cases) ApplyTurnTable(TableOf(c.table));
    Facelets expected = CubeState;
    ResetCube();
    for (const Case& c : cases) {
        PlayRecording(c.turn);
        EXPECT_EQ(frames.size(), 18u);
        EXPECT_NE(frames.front(), frames.back());
    }
    EXPECT_EQ(CubeState, expected);
    EXPECT_EQ(View, defaultView);
    EXPECT_EQ(FrameCount, 18);
    EXPECT_EQ(Snapshot(picture), RestingPicture());
    EXPECT_EQ(CountPixels(picture, MarkerColour), 0);
}

TEST_F(Turns, ZeroFramesOnlyCommit)
{
    FrameCount = 0;
    PlayRecording(TurnYp);
    EXPECT_TRUE(frames.empty());
    const Facelets turned = CubeState;
    ResetState();
    ApplyTurnTable(TableOf(Turn::T));
    EXPECT_EQ(turned, CubeState);
    EXPECT_EQ(Snapshot(picture), RestingPicture());
    EXPECT_EQ(FrameCount, 0);
}

TEST_F(Turns, FourRightTurnsRestoreTheCube)
{
    TurnXm();
    TurnZp();
    const Facelets before = CubeState;
    const auto before_picture = Snapshot(picture);
    for (int i = 0; i < 4; ++i) TurnXp();
    EXPECT_EQ(CubeState, before);
    EXPECT_EQ(Snapshot(picture), before_picture);
}

// A frame that cannot be painted ends its turn with a throw: here the checked geometry
// overflows, the View's centre pushed to the edge of the 32-bit range. The turns listed
// rotate before they paint, so the throw comes while two axes are rotated; they must be back
// as the turn found them, and the state unchanged.
TEST_F(Turns, AThrowInsideAFrameLeavesTheViewAsTheTurnFoundIt)
{
    for (void (*turn)(const FrameShown&) : {TurnXm, TurnXpm, TurnYm, TurnYpm, TurnZm, TurnZpm}) {
        View.CentreX = std::numeric_limits<std::int32_t>::max();
        const ViewState before = View;
        EXPECT_THROW(turn({}), std::overflow_error);
        EXPECT_EQ(View, before);
        EXPECT_EQ(CubeState, SolvedState);
        View = defaultView;
    }
}

// The window writes the game's state in the picture's top-left corner: neither the cube at rest
// nor any frame of any turn, either way, at any pace, paints there.
TEST_F(Turns, NoFramePaintsTheStatusCorner)
{
    const auto cornerIsClear = [this] {
        for (int y = StatusCorner.y; y < StatusCorner.y + StatusCorner.height; ++y)
            for (int x = StatusCorner.x; x < StatusCorner.x + StatusCorner.width; ++x)
                if (testing::ColourAt(picture, x, y) != BackgroundColour) return false;
        return true;
    };
    int frames = 0;
    const FrameShown shown = [&](const FrameProgress&) {
        ++frames;
        ASSERT_TRUE(cornerIsClear()) << "frame " << frames;
    };
    for (const std::uint8_t frameCount : {NormalFrameCount, ScrambleFrameCount, std::uint8_t{1}}) {
        FrameCount = frameCount;
        for (const Turn turn : AllTurns)
            for (const Direction direction : {Direction::Forward, Direction::Backward}) {
                PlayTurn(turn, direction, shown);
                ASSERT_TRUE(cornerIsClear()) << "at rest";
            }
    }
    EXPECT_EQ(frames, 18 * (NormalFrameCount + ScrambleFrameCount + 1));
}

}  // namespace
}  // namespace tesmar
