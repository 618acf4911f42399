#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

using testing::CountPixels;
using testing::Snapshot;

class Property : public testing::EngineTest {};

// Random runs of turns, resets and scrambles at every frame count the program uses: whatever
// happens, the state stays a permutation, the View comes back, no marker pixel survives and
// the picture at rest is exactly a fresh drawing of the state. A scramble is played as the game
// plays it: the cube set to the problem, then its quick run's frames.
TEST_F(Property, AnySequenceLeavesAConsistentCubeAndPicture)
{
    constexpr std::array<std::uint8_t, 3> frameCounts{0, ScrambleFrameCount, NormalFrameCount};
    const FrameShown checked = [this](const FrameProgress&) {
        ASSERT_EQ(View, defaultView);
        ASSERT_EQ(CountPixels(picture, MarkerColour), 0);
    };
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 chooser(seed);
        Random random(seed);
        const auto scrambled = [&checked](const Motion& run) {
            CubeState = EndOf(run);
            testing::PlayOut(run, checked);
        };
        const std::array<std::function<void()>, 13> operations{
            [&] { TurnXm(checked); }, [&] { TurnXp(checked); }, [&] { TurnXpm(checked); },
            [&] { TurnYm(checked); }, [&] { TurnYp(checked); }, [&] { TurnYpm(checked); },
            [&] { TurnZm(checked); }, [&] { TurnZp(checked); }, [&] { TurnZpm(checked); },
            ResetCube,
            [&] { scrambled(ScrambleEasy(random)); },
            [&] { scrambled(ScrambleMedium(random)); },
            [&] { scrambled(ScrambleHard(random, CubeState)); },
        };
        for (int step = 0; step < 40; ++step) {
            const std::uint8_t frames = frameCounts[chooser() % frameCounts.size()];
            FrameCount = frames;
            // Scrambles are rare, as they are long.
            const std::size_t pick = chooser() % 40;
            operations[pick < operations.size() ? pick : pick % 10]();

            Facelets sorted = CubeState;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, SolvedState) << "seed " << seed << " step " << step;
            ASSERT_EQ(View, defaultView) << "seed " << seed << " step " << step;
            ASSERT_EQ(CountPixels(picture, MarkerColour), 0) << "seed " << seed << " step " << step;
            ASSERT_EQ(Snapshot(picture), RestingPicture()) << "seed " << seed << " step " << step;
            // A scramble's turns have their own frames, and leave the count as they found it.
            ASSERT_EQ(FrameCount, frames);
        }
    }
}

}  // namespace
}  // namespace tesmar
