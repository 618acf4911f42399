#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/EngineFixture.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

using testing::CountPixels;
using testing::Snapshot;

class Property : public testing::EngineTest {};

// Random runs of turns, resets and scrambles at every frame count the program uses: whatever
// happens, the state stays a permutation, the View comes back, no marker pixel survives and
// the picture at rest is exactly a fresh drawing of the state.
TEST_F(Property, AnySequenceLeavesAConsistentCubeAndPicture)
{
    constexpr std::array operations{TurnXm, TurnXp, TurnXpm, TurnYm, TurnYp, TurnYpm, TurnZm, TurnZp, TurnZpm,
                                    ResetCube, ScrambleEasy, ScrambleMedium, ScrambleHard};
    constexpr std::array<std::uint8_t, 3> frameCounts{0, ScrambleFrameCount, NormalFrameCount};
    SetFrameHook([this] {
        ASSERT_EQ(View, defaultView);
        ASSERT_EQ(CountPixels(picture, MarkerColour), 0);
    });
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 chooser(seed);
        SeedRandom(seed);
        for (int step = 0; step < 40; ++step) {
            const std::uint8_t frames = frameCounts[chooser() % frameCounts.size()];
            FrameCount = frames;
            // Scrambles are rare, as they are long.
            const std::size_t pick = chooser() % 40;
            const auto operation = operations[pick < operations.size() ? pick : pick % 10];
            operation();

            Facelets sorted = CubeState;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, SolvedState) << "seed " << seed << " step " << step;
            ASSERT_EQ(View, defaultView) << "seed " << seed << " step " << step;
            ASSERT_EQ(CountPixels(picture, MarkerColour), 0) << "seed " << seed << " step " << step;
            ASSERT_EQ(Snapshot(picture), RestingPicture()) << "seed " << seed << " step " << step;
            const bool scrambled = operation == ScrambleEasy || operation == ScrambleMedium || operation == ScrambleHard;
            ASSERT_EQ(FrameCount, scrambled ? NormalFrameCount : frames);
        }
    }
}

}  // namespace
}  // namespace tesmar
