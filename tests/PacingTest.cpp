#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
#include "turns/Pacing.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

// The levels, the hard one going on from the cube as it stands.
Motion Hard(Random& random) { return ScrambleHard(random, CubeState); }
constexpr std::array<Motion (*)(Random&), 3> Levels{Hard, ScrambleMedium, ScrambleEasy};

class Pacing : public testing::EngineTest {
protected:
    // Plays the level's quick run, or a lone turn, and keeps where each of its frames stood.
    static std::vector<FrameProgress> Progress(Motion (*scramble)(Random&))
    {
        Random random(1);
        std::vector<FrameProgress> seen;
        testing::PlayOut(scramble(random), [&seen](const FrameProgress& progress) { seen.push_back(progress); });
        return seen;
    }
    static std::vector<FrameProgress> Progress(void (*turn)(const FrameShown&))
    {
        std::vector<FrameProgress> seen;
        turn([&seen](const FrameProgress& progress) { seen.push_back(progress); });
        return seen;
    }
};

// Frames are counted across a whole scramble, 1 … all of them, and a lone turn's on their own,
// before and after a scramble alike.
TEST_F(Pacing, AScrambleCountsItsFramesTogetherAndALoneTurnItsOwn)
{
    for (Motion (*scramble)(Random&) : Levels) {
        const std::vector<FrameProgress> seen = Progress(scramble);
        ASSERT_FALSE(seen.empty());
        const int frames = static_cast<int>(seen.size());
        for (int i = 0; i < frames; ++i) ASSERT_EQ(seen[i], (FrameProgress{i + 1, frames, true})) << i;

        const std::vector<FrameProgress> lone = Progress(TurnXp);
        ASSERT_EQ(lone.size(), NormalFrameCount);
        for (int k = 1; k <= NormalFrameCount; ++k) EXPECT_EQ(lone[k - 1], (FrameProgress{k, NormalFrameCount, false}));
    }
}

// At any refresh rate a screen may report, every scramble lasts about one and a half
// seconds: its frames spread evenly over the refreshes, one shown at each, the last frame
// at the last refresh.
TEST_F(Pacing, EveryScrambleLastsAboutASecondAndAHalfAtAnyRate)
{
    for (Motion (*scramble)(Random&) : Levels) {
        const std::vector<FrameProgress> seen = Progress(scramble);
        const FrameProgress& last = seen.back();
        for (const double rate : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 120.0, 144.0, 165.0, 240.0, 360.0}) {
            const int refreshes = RefreshesFor(last, rate);
            EXPECT_GE(refreshes / rate, 1.2) << rate;
            EXPECT_LE(refreshes / rate, 2.0) << rate;
            std::vector<int> shownAt;
            for (int frame = 1; frame <= last.frames; ++frame)
                if (IsShown(frame, last.frames, refreshes)) shownAt.push_back(RefreshOf(frame, last.frames, refreshes));
            ASSERT_EQ(static_cast<int>(shownAt.size()), std::min(last.frames, refreshes)) << rate;
            EXPECT_EQ(shownAt.back(), refreshes) << rate;
            EXPECT_GE(shownAt.front(), 1) << rate;
            // Evenly: no two shown frames further apart than the frames' share of refreshes.
            const int widest = (refreshes + last.frames - 1) / last.frames;
            for (std::size_t i = 1; i < shownAt.size(); ++i) {
                EXPECT_GT(shownAt[i], shownAt[i - 1]) << rate;
                EXPECT_LE(shownAt[i] - shownAt[i - 1], widest) << rate;
            }
        }
    }
}

// Outside a scramble each frame has a refresh of its own, whatever the rate.
TEST(LoneTurnPacing, EveryFrameIsShownAtARefreshOfItsOwn)
{
    const FrameProgress lone{1, NormalFrameCount, false};
    for (const double rate : {30.0, 60.0, 144.0}) {
        ASSERT_EQ(RefreshesFor(lone, rate), NormalFrameCount);
        for (int frame = 1; frame <= NormalFrameCount; ++frame) {
            EXPECT_TRUE(IsShown(frame, NormalFrameCount, NormalFrameCount));
            EXPECT_EQ(RefreshOf(frame, NormalFrameCount, NormalFrameCount), frame);
        }
    }
}

// The beat on a clock that the test moves by hand; drawing takes no time unless a case says so.
TEST(FrameBeat, FramesAreDueAtTheirRefreshesFromTheOperationsStart)
{
    constexpr double Rate = 50;
    constexpr std::int64_t Period = 20'000'000;
    FrameBeat beat;
    std::int64_t now = 1'000'000'000;
    // A lone turn from rest: its first frame waits a whole refresh, then one a refresh.
    for (int k = 1; k <= NormalFrameCount; ++k) {
        const auto due = beat.Due({k, NormalFrameCount, false}, Rate, now);
        ASSERT_TRUE(due);
        EXPECT_EQ(*due, 1'000'000'000 + k * Period) << k;
        now = *due;
    }
    // A quick run that follows at once keeps the beat and lasts its one and a half seconds:
    // 75 refreshes for 300 frames, every fourth frame shown.
    const std::int64_t runStart = now;
    int shown = 0;
    for (int frame = 1; frame <= 300; ++frame)
        if (const auto due = beat.Due({frame, 300, true}, Rate, now)) {
            ++shown;
            EXPECT_EQ(frame % 4, 0) << frame;
            EXPECT_EQ(*due, runStart + frame / 4 * Period) << frame;
            now = *due;
        }
    EXPECT_EQ(shown, 75);
    EXPECT_EQ(now - runStart, 75 * Period);
    // After a pause the next turn starts afresh; a frame that comes late is shown at the next
    // refresh and the rest follow it one a refresh.
    now += 5 * Period;
    EXPECT_EQ(beat.Due({1, NormalFrameCount, false}, Rate, now), now + Period);
    now += 3 * Period;
    EXPECT_EQ(beat.Due({2, NormalFrameCount, false}, Rate, now), now + Period);
    EXPECT_EQ(beat.Due({3, NormalFrameCount, false}, Rate, now + Period), now + 2 * Period);
}

}  // namespace
}  // namespace tesmar
