// The picture on a screen of more device pixels than logical ones: made in device pixels and
// drawn with the View scaled to them, it shows what the picture at ratio 1 shows, in the same
// colours and with outlines one device pixel wide, only finer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/EngineFixture.h"
#include "tests/SolvedTurned.h"

namespace tesmar {
namespace {

using testing::ColourOfPixel;
using testing::Scrambled;
using testing::Snapshot;

struct DeviceCase {
    double ratio;
    int width;
    int height;
    ViewState view;
};

// Halves round to even, as the turns round their rotated axes: 1.25 × 30 = 37.5 becomes 38,
// 1.5 × 265 = 397.5 becomes 398.
TEST(ScaledPicture, IsMadeInDevicePixelsWithTheViewScaledToThem)
{
    const DeviceCase cases[] = {
        {1.0, 616, 531, {308, 265, {100, 0}, {0, -100}, {-40, 30}}},
        {1.25, 770, 664, {385, 331, {125, 0}, {0, -125}, {-50, 38}}},
        {1.5, 924, 797, {462, 398, {150, 0}, {0, -150}, {-60, 45}}},
        {2.0, 1232, 1062, {616, 530, {200, 0}, {0, -200}, {-80, 60}}},
    };
    for (const DeviceCase& c : cases) {
        Picture picture(PictureWidth, PictureHeight, c.ratio);
        StartEngine(picture);
        EXPECT_EQ(picture.Width(), c.width) << c.ratio;
        EXPECT_EQ(picture.Height(), c.height) << c.ratio;
        EXPECT_EQ(View, c.view) << c.ratio;
    }
}

std::set<Colour> ColoursIn(const Pixel* begin, const Pixel* end)
{
    std::set<Colour> colours;
    // Pixels come in long runs of one colour.
    for (const Pixel* run = begin; run != end; run = std::find_if(run, end, [run](Pixel pixel) { return pixel != *run; }))
        colours.insert(ColourOfPixel(*run));
    return colours;
}

// A one-pixel line has no 2×2 square of outline pixels; they come only where lines meet or a
// quad is seen edge on. At ratio 1 at most 4 % of the outline pixels begin one (a frame of T);
// in a picture drawn for ratio 1 and doubled every outline pixel does.
constexpr double MostBunched = 0.05;

double BunchedOutline(const Picture& picture)
{
    const Pixel outline = PixelOf(OutlineColour);
    const int width = picture.Width();
    const Pixel* const pixels = picture.Pixels();
    int lone = 0;
    int bunched = 0;
    for (int y = 0; y + 1 < picture.Height(); ++y)
        for (int x = 0; x + 1 < width; ++x) {
            const Pixel* const at = pixels + y * width + x;
            if (*at != outline) continue;
            const bool square = at[1] == outline && at[width] == outline && at[width + 1] == outline;
            ++(square ? bunched : lone);
        }
    return static_cast<double>(bunched) / (lone + bunched);
}

// How far around a pixel the picture at ratio 1 must be one colour for the scaled picture to
// show that colour there too: every axis is rounded once at each ratio, which moves an edge by
// up to a pixel and a half at ratio 1.
constexpr int SureMargin = 2;

// The pixels of the picture at ratio 1, one colour over the square of SureMargin around them,
// whose colour the scaled picture does not have at the device pixel under their centre. These
// are the inside of every facelet, the cut faces and the background: where the facelets'
// colours are read from.
int Disagreements(const std::vector<Pixel>& plain, const Picture& scaled)
{
    const int width = PictureWidth;
    const double ratio = scaled.Ratio();
    const auto uniform = [&](int x, int y) {
        for (int dy = -SureMargin; dy <= SureMargin; ++dy)
            for (int dx = -SureMargin; dx <= SureMargin; ++dx)
                if (plain[(y + dy) * width + x + dx] != plain[y * width + x]) return false;
        return true;
    };
    int disagreeing = 0;
    for (int y = SureMargin; y < PictureHeight - SureMargin; ++y)
        for (int x = SureMargin; x < width - SureMargin; ++x) {
            if (!uniform(x, y)) continue;
            const auto deviceX = static_cast<int>((x + 0.5) * ratio);
            const auto deviceY = static_cast<int>((y + 0.5) * ratio);
            if (scaled.Pixels()[deviceY * scaled.Width() + deviceX] != plain[y * width + x]) ++disagreeing;
        }
    return disagreeing;
}

class ScaledPicture : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { StartEngine(plain); }

    // Whatever is drawn from now on goes on the picture, with its View.
    static void DrawOn(Picture& picture)
    {
        AttachPicture(picture);
        InitView(picture.LogicalWidth(), picture.LogicalHeight(), picture.Ratio());
    }

    // The scaled picture as it stands shows what the picture at ratio 1 showed.
    void ExpectLooksLike(const std::vector<Pixel>& shown, const std::string& what)
    {
        EXPECT_EQ(ColoursIn(scaled.Pixels(), scaled.Pixels() + scaled.Width() * scaled.Height()),
                  ColoursIn(shown.data(), shown.data() + shown.size()))
            << what;
        EXPECT_LE(BunchedOutline(scaled), MostBunched) << what;
        EXPECT_EQ(Disagreements(shown, scaled), 0) << what;
    }

    Picture plain{PictureWidth, PictureHeight};
    Picture scaled{PictureWidth, PictureHeight, GetParam()};
};

TEST_P(ScaledPicture, RestingPicturesShowTheCubeOfRatioOne)
{
    std::vector<std::pair<std::string, Facelets>> states{{"solved", SolvedState}, {"scrambled", Scrambled}};
    for (std::size_t t = 0; t < TurnTables.size(); ++t)
        states.emplace_back("turn " + std::to_string(t), testing::SolvedTurned(static_cast<Turn>(t)));
    for (const auto& [name, state] : states) {
        CubeState = state;
        DrawOn(plain);
        ClearPicture();
        DrawRestingCube();
        DrawOn(scaled);
        ClearPicture();
        DrawRestingCube();
        ExpectLooksLike(Snapshot(plain), name);
    }
}

TEST_P(ScaledPicture, EveryFrameOfEveryTurnShowsTheFrameOfRatioOne)
{
    for (const std::uint8_t frames : {NormalFrameCount, ScrambleFrameCount})
        for (std::size_t t = 0; t < TurnTables.size(); ++t) {
            const auto turn = static_cast<Turn>(t);
            std::vector<std::vector<Pixel>> shown;
            DrawOn(plain);
            CubeState = Scrambled;
            FrameCount = frames;
            PlayTurn(turn, Direction::Forward, [&](const FrameProgress&) { shown.push_back(Snapshot(plain)); });

            DrawOn(scaled);
            std::size_t frame = 0;
            CubeState = Scrambled;
            FrameCount = frames;
            PlayTurn(turn, Direction::Forward, [&](const FrameProgress&) {
                ASSERT_LT(frame, shown.size());
                ExpectLooksLike(shown[frame], "turn " + std::to_string(t) + ", frame " + std::to_string(frame + 1) +
                                                  " of " + std::to_string(frames));
                ++frame;
            });
            EXPECT_EQ(frame, shown.size());
        }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledPicture, ::testing::Values(2.0, 1.5));

}  // namespace
}  // namespace tesmar
