// The letters on the facelets, read back from the pictures: the picture drawn with letters is
// held to the same picture drawn without them, so that every pixel the letters change is found
// and must belong to a letter, whole or covered as the facelet under it is covered, of the
// face that facelet's colour belongs to, inside that facelet.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/Letters.h"
#include "tests/EngineFixture.h"
#include "tests/SolvedTurned.h"

namespace tesmar {
namespace {

using testing::ColourOfPixel;
using testing::Scrambled;
using testing::Snapshot;

constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;

// What a facelet of each colour shows: the letter of its face on the solved cube, in the
// program's letters and in the standard ones, and the colour that stands out on it.
struct FaceLook {
    Colour fill;
    char program;
    char standard;
    Colour letter;
};

constexpr std::array<FaceLook, 6> Looks{{
    {0x00FF00, 'L', 'L', Black},
    {0x0000FF, 'R', 'R', Black},
    {0x008080, 'O', 'D', Black},
    {0x808000, 'T', 'U', White},
    {0xFF0000, 'B', 'B', White},
    {0xFF00FF, 'F', 'F', Black},
}};

const FaceLook* LookOf(Colour fill)
{
    const auto look = std::ranges::find(Looks, fill, &FaceLook::fill);
    return look == Looks.end() ? nullptr : &*look;
}

char LetterOf(const FaceLook& look, FaceLetters letters)
{
    return letters == FaceLetters::Standard ? look.standard : look.program;
}

TEST(Letters, BlackOnLightColoursWhiteOnDarkOnes)
{
    for (const FaceLook& look : Looks) EXPECT_EQ(LetterColour(look.fill), look.letter) << std::hex << look.fill;
    const std::pair<Colour, Colour> others[] = {
        {0xFFFFFF, Black}, {0xEEEEEE, Black}, {0x808080, Black}, {0x00FFFF, Black},
        {0x000000, White}, {0x404040, White}, {0x800000, White}, {0x000080, White},
    };
    for (const auto& [fill, letter] : others) EXPECT_EQ(LetterColour(fill), letter) << std::hex << fill;
}

// A letter's glyph at a scale, pixel by pixel from its top-left corner: which pixels are set,
// and how many.
struct Ink {
    int width;
    int height;
    std::vector<bool> set;
    int count;

    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && set[y * width + x]; }
};

Ink InkOf(char letter, int scale)
{
    const Bitmap glyph = GlyphOf(letter);
    Ink ink{GlyphColumns * scale, GlyphRows * scale, {}, 0};
    ink.set.resize(static_cast<std::size_t>(ink.width * ink.height));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            const bool set = glyph[y / scale][x / scale] == '#';
            ink.set[y * ink.width + x] = set;
            ink.count += set;
        }
    return ink;
}

TEST(Letters, EveryLetterHasAShapeOfItsOwn)
{
    constexpr std::string_view letters = "RLTOFBUD";
    for (const char a : letters) {
        EXPECT_GT(InkOf(a, 1).count, 0) << a;
        for (const char b : letters) {
            if (a == b) continue;
            EXPECT_NE(InkOf(a, 1).set, InkOf(b, 1).set) << a << " and " << b;
        }
    }
}

struct Point {
    int x;
    int y;
};

// The 4-connected regions of one colour of a picture, found as they are asked for. Outlines
// part every facelet from its neighbours, so each is the part of a facelet still visible, a
// part of a cut face, or the background.
class Regions {
public:
    // The labels are kept in a buffer of the caller's, so that the large pictures of the high
    // ratios do not take fresh memory each time.
    Regions(std::span<const Pixel> pixels, int width, std::vector<int>& labels)
        : pixels_(pixels), width_(width), labels_(labels)
    {
        labels_.assign(pixels.size(), None);
    }

    int RegionAt(int index)
    {
        if (labels_[index] != None) return labels_[index];
        const int label = count_++;
        std::vector<int> queue{index};
        labels_[index] = label;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int i = queue[next];
            const int x = i % width_;
            for (const int j : {x > 0 ? i - 1 : -1, x + 1 < width_ ? i + 1 : -1, i - width_, i + width_}) {
                if (j < 0 || j >= static_cast<int>(pixels_.size()) || labels_[j] != None || pixels_[j] != pixels_[i])
                    continue;
                labels_[j] = label;
                queue.push_back(j);
            }
        }
        return label;
    }

    bool InRegion(int x, int y, int label) const
    {
        const int height = static_cast<int>(pixels_.size()) / width_;
        return x >= 0 && y >= 0 && x < width_ && y < height && labels_[y * width_ + x] == label;
    }

private:
    static constexpr int None = -1;
    std::span<const Pixel> pixels_;
    int width_;
    std::vector<int>& labels_;
    int count_ = 0;
};

enum class Found : std::uint8_t { Nothing, Whole, Covered };

struct Match {
    Found found;
    // Where the letter's grid has its top-left corner.
    Point origin;
};

// Whether the pixels a letter changed in a region are the letter there, placed anywhere: each
// of them a pixel of its ink, and every pixel of its ink that falls in the region among them.
// Covered, the rest of its ink falls outside, on what was painted over it.
Match MatchLetter(const std::vector<int>& changed, const Regions& regions, int label, int width, const Ink& ink)
{
    const Point first{changed.front() % width, changed.front() / width};
    for (int qy = 0; qy < ink.height; ++qy)
        for (int qx = 0; qx < ink.width; ++qx) {
            if (!ink.At(qx, qy)) continue;
            const Point origin{first.x - qx, first.y - qy};
            const auto inInk = [&](int i) { return ink.At(i % width - origin.x, i / width - origin.y); };
            if (!std::ranges::all_of(changed, inInk)) continue;
            int inRegion = 0;
            for (int y = 0; y < ink.height; ++y)
                for (int x = 0; x < ink.width; ++x)
                    inRegion += ink.At(x, y) && regions.InRegion(origin.x + x, origin.y + y, label);
            // Every changed pixel is ink in the region, so equal counts make the two the same.
            if (inRegion != static_cast<int>(changed.size())) continue;
            return {inRegion == ink.count ? Found::Whole : Found::Covered, origin};
        }
    return {Found::Nothing, {}};
}

struct LetterCount {
    int whole = 0;
    std::map<char, int> wholeByLetter;
};

// Holds the picture with letters to the same picture without: every pixel that differs lies on
// a facelet's colour in the picture without, has the colour that stands out on it, and belongs
// with the others in that part of the facelet to the letter of its face.
LetterCount ExpectLettersInFacelets(std::span<const Pixel> without, std::span<const Pixel> with, int width, int scale,
                                    FaceLetters letters, const std::string& what)
{
    static std::vector<int> labels;
    Regions regions(without, width, labels);
    std::map<int, std::vector<int>> changedByRegion;
    for (int i = 0; i < static_cast<int>(without.size()); ++i) {
        if (without[i] == with[i]) continue;
        const Colour under = ColourOfPixel(without[i]);
        const FaceLook* look = LookOf(under);
        if (look == nullptr) {
            ADD_FAILURE() << what << ": a letter's pixel at (" << i % width << ", " << i / width << ") on "
                          << std::hex << under << ", no facelet's colour";
            return {};
        }
        EXPECT_EQ(ColourOfPixel(with[i]), look->letter)
            << what << ": at (" << i % width << ", " << i / width << ") on " << std::hex << under;
        changedByRegion[regions.RegionAt(i)].push_back(i);
    }
    LetterCount count;
    for (const auto& [label, changed] : changedByRegion) {
        const FaceLook& look = *LookOf(ColourOfPixel(without[changed.front()]));
        const char letter = LetterOf(look, letters);
        const Found found = MatchLetter(changed, regions, label, width, InkOf(letter, scale)).found;
        EXPECT_NE(found, Found::Nothing) << what << ": the pixels changed on " << std::hex << look.fill
                                         << " from (" << std::dec << changed.front() % width << ", "
                                         << changed.front() / width << ") are no " << letter;
        if (found == Found::Whole) {
            ++count.whole;
            ++count.wholeByLetter[letter];
        }
    }
    return count;
}

struct RatioCase {
    double ratio;
    // Device pixels to a cell of a letter's grid: a letter is 24 logical pixels tall, as
    // nearly as whole pixels allow.
    int cell;
};

void PrintTo(const RatioCase& c, std::ostream* out) { *out << "ratio " << c.ratio; }

class LettersAtRatio : public ::testing::TestWithParam<RatioCase> {
protected:
    void SetUp() override
    {
        ShowLetters(false);
        StartEngine(picture);
    }

    void TearDown() override { ShowLetters(false); }

    std::vector<Pixel> Resting(bool shown, FaceLetters letters = FaceLetters::Program)
    {
        ShowLetters(shown, letters);
        ClearPicture();
        DrawRestingCube();
        return Snapshot(picture);
    }

    // Plays the turn from the state, calling shown with each frame's number from 1, then with
    // 0 for the picture it rests in.
    void PlayFrames(Turn turn, const Facelets& from, std::uint8_t frames, const std::function<void(int)>& shown)
    {
        int frame = 0;
        CubeState = from;
        FrameCount = frames;
        PlayTurn(turn, Direction::Forward, [&](const FrameProgress&) { shown(++frame); });
        shown(0);
    }

    std::span<const Pixel> Shown() const
    {
        return {picture.Pixels(), static_cast<std::size_t>(picture.Width() * picture.Height())};
    }

    static int Cell() { return GetParam().cell; }

    Picture picture{PictureWidth, PictureHeight, GetParam().ratio};
};

TEST_P(LettersAtRatio, RestingCubesShowTheLettersOfTheirColoursInsideTheFacelets)
{
    std::vector<std::pair<std::string, Facelets>> states{{"solved", SolvedState}, {"scrambled", Scrambled}};
    for (std::size_t t = 0; t < TurnTables.size(); ++t)
        states.emplace_back("turn " + std::to_string(t), testing::SolvedTurned(static_cast<Turn>(t)));
    for (const FaceLetters letters : {FaceLetters::Program, FaceLetters::Standard})
        for (const auto& [name, state] : states) {
            CubeState = state;
            const std::vector<Pixel> without = Resting(false);
            const std::vector<Pixel> with = Resting(true, letters);
            LetterCount count = ExpectLettersInFacelets(without, with, picture.Width(), Cell(), letters, name);
            // Every face shows at rest, so every colour shows on at least one whole facelet.
            for (const FaceLook& look : Looks)
                EXPECT_GT(count.wholeByLetter[LetterOf(look, letters)], 0) << name << ": " << LetterOf(look, letters);
        }
}

TEST_P(LettersAtRatio, TheSolvedCubeSpellsItsFacesInEitherSetOfLetters)
{
    // The front three faces show whole, four facelets each, and nothing covers them.
    struct Case {
        FaceLetters letters;
        std::string_view front;
    };
    for (const Case& c : {Case{FaceLetters::Program, "RTF"}, Case{FaceLetters::Standard, "RUF"}}) {
        const std::vector<Pixel> without = Resting(false);
        const std::vector<Pixel> with = Resting(true, c.letters);
        LetterCount count = ExpectLettersInFacelets(without, with, picture.Width(), Cell(), c.letters, "solved");
        for (const char letter : c.front) EXPECT_EQ(count.wholeByLetter[letter], 4) << letter;
        const char hidden = c.letters == FaceLetters::Standard ? 'T' : 'U';
        EXPECT_EQ(count.wholeByLetter[hidden], 0);
    }
}

TEST_P(LettersAtRatio, LettersFollowTheFaceletsThroughEveryFrameOfEveryTurn)
{
    // Kept from turn to turn, so that the frames of the high ratios do not take fresh memory
    // each time.
    std::vector<std::vector<Pixel>> without;
    for (const std::uint8_t frames : {NormalFrameCount, ScrambleFrameCount})
        for (const Turn turn : AllTurns) {
            std::size_t stored = 0;
            ShowLetters(false);
            PlayFrames(turn, Scrambled, frames, [&](int) {
                if (stored == without.size()) without.emplace_back();
                without[stored++].assign(Shown().begin(), Shown().end());
            });
            ShowLetters(true);
            std::size_t compared = 0;
            PlayFrames(turn, Scrambled, frames, [&](int frame) {
                const std::string what = "turn " + std::to_string(static_cast<int>(turn)) + ", frame " +
                                         std::to_string(frame) + " of " + std::to_string(frames);
                ASSERT_LT(compared, stored) << what;
                const LetterCount count = ExpectLettersInFacelets(without[compared++], Shown(), picture.Width(), Cell(),
                                                                  FaceLetters::Program, what);
                EXPECT_GT(count.whole, 0) << what;
            });
            EXPECT_EQ(compared, stored);
        }
}

TEST_P(LettersAtRatio, OffAgainThePicturesAreThoseOfNoLetters)
{
    // A picture at rest and the frames of a turn, as they are before letters were ever shown.
    std::vector<std::vector<Pixel>> before;
    const auto record = [&](int) { before.push_back(Snapshot(picture)); };
    CubeState = Scrambled;
    before.push_back(Resting(false));
    PlayFrames(Turn::F, Scrambled, NormalFrameCount, record);

    ShowLetters(true, FaceLetters::Standard);
    EXPECT_TRUE(LettersShown());
    EXPECT_NE(Resting(true, FaceLetters::Standard), before.front());
    ShowLetters(false);
    EXPECT_FALSE(LettersShown());
    std::size_t compared = 0;
    CubeState = Scrambled;
    ClearPicture();
    DrawRestingCube();
    const auto compare = [&](int frame) {
        ASSERT_LT(compared, before.size());
        EXPECT_TRUE(std::ranges::equal(Shown(), before[compared++])) << "frame " << frame;
    };
    compare(0);
    PlayFrames(Turn::F, Scrambled, NormalFrameCount, compare);
    EXPECT_EQ(compared, before.size());
}

// The Views the turns draw with: the resting View, and each plane of rotation turned by every
// angle a frame of 18 or of 3 turns it, either way. Rounded here, not necessarily to the pixel
// a frame rounds to: what matters is the shapes the facelets take.
std::vector<ViewState> TurningViews()
{
    const ViewState atRest = View;
    std::vector<ViewState> views{atRest};
    const auto rounded = [](double x, double y) {
        return ScreenVector{static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
    };
    constexpr int steps = NormalFrameCount;
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z})
        for (int step = -steps + 1; step < steps; ++step) {
            const double angle = std::numbers::pi / 2 / steps * step;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            ScreenVector& a = ViewAxis(NextAxis(axis));
            ScreenVector& b = ViewAxis(NextAxis(axis, 2));
            const ScreenVector a0 = a;
            a = rounded(c * a0.x + s * b.x, c * a0.y + s * b.y);
            b = rounded(-s * a0.x + c * b.x, -s * a0.y + c * b.y);
            if (step != 0) views.push_back(View);
            View = atRest;
        }
    return views;
}

// Whether a square of the side fits wholly among the pixels of the mask, anywhere.
bool SquareFits(const std::vector<bool>& mask, int width, int height, int side)
{
    // The pixels of the mask above and to the left of each corner, so that each square's
    // count is four lookups.
    std::vector<int> sums(static_cast<std::size_t>((width + 1) * (height + 1)));
    const auto sum = [&](int x, int y) -> int& { return sums[y * (width + 1) + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum(x + 1, y + 1) = mask[y * width + x] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    for (int y = 0; y + side <= height; ++y)
        for (int x = 0; x + side <= width; ++x)
            if (sum(x + side, y + side) - sum(x, y + side) - sum(x + side, y) + sum(x, y) == side * side) return true;
    return false;
}

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// How far a letter's middle may be from the middle of its facelet's pixels: the centroid the
// letter is centred on is the average of four corners, made whole.
constexpr double MostOffCentre = 2.0;
// How much room beyond its own, a cell all round, a facelet has for certain that must show its
// letter: a facelet's pixels and the average of its corners may be a pixel apart.
constexpr int SureRoom = 2;

// Each facelet alone, in every shape the turns give it: painted without letters and with them
// on a patch of background around it, reaching a letter's height beyond its corners.
TEST_P(LettersAtRatio, EachFaceletWithRoomShowsItsLetterAtItsMiddleAndNoneShowsOneOutside)
{
    const int reach = (GlyphRows + 2) * Cell();
    const int side = (GlyphRows + 2) * Cell() + 2 * SureRoom;
    const auto patch = [&](const Box& box) {
        std::vector<Pixel> pixels;
        for (int y = box.top; y < box.top + box.height; ++y) {
            const Pixel* row = picture.Pixels() + y * picture.Width();
            pixels.insert(pixels.end(), row + box.left, row + box.left + box.width);
        }
        return pixels;
    };
    int shown = 0;
    int left = 0;
    std::vector<int> labels;
    const std::vector<ViewState> views = TurningViews();
    CubeState = Scrambled;
    for (std::size_t v = 0; v < views.size(); ++v)
        for (int position = 0; position < FaceletCount; ++position) {
            const std::string what = "view " + std::to_string(v) + ", position " + std::to_string(position);
            View = views[v];
            const FaceLook& look = *LookOf(FaceletColours[CubeState[position]]);
            int x1 = picture.Width();
            int y1 = picture.Height();
            int x2 = 0;
            int y2 = 0;
            for (const std::uint8_t corner : FaceletQuads[position]) {
                const ScreenPoint point = ProjectPoint(corner);
                x1 = std::min(x1, point.x - reach);
                y1 = std::min(y1, point.y - reach);
                x2 = std::max(x2, point.x + reach + 1);
                y2 = std::max(y2, point.y + reach + 1);
            }
            const Box box{std::max(x1, 0), std::max(y1, 0), std::min(x2, picture.Width()) - std::max(x1, 0),
                          std::min(y2, picture.Height()) - std::max(y1, 0)};
            const auto paint = [&](bool letters) {
                picture.SetPenColour(BackgroundColour);
                picture.SetBrushColour(BackgroundColour);
                picture.Rectangle(box.left, box.top, box.left + box.width, box.top + box.height);
                ShowLetters(letters);
                PaintFacelets(position, position);
                return patch(box);
            };
            const std::vector<Pixel> without = paint(false);
            const std::vector<Pixel> with = paint(true);

            std::vector<bool> facelet(without.size());
            double sumX = 0;
            double sumY = 0;
            int area = 0;
            std::vector<int> changed;
            for (int i = 0; i < static_cast<int>(without.size()); ++i) {
                facelet[i] = without[i] == PixelOf(look.fill);
                if (facelet[i]) {
                    sumX += i % box.width;
                    sumY += i / box.width;
                    ++area;
                }
                if (with[i] == without[i]) continue;
                changed.push_back(i);
                ASSERT_TRUE(facelet[i]) << what << ": a letter's pixel at (" << box.left + i % box.width << ", "
                                        << box.top + i / box.width << ") outside its facelet";
                ASSERT_EQ(ColourOfPixel(with[i]), look.letter) << what;
            }
            if (changed.empty()) {
                EXPECT_FALSE(SquareFits(facelet, box.width, box.height, side)) << what << ": room, but no letter";
                ++left;
                continue;
            }
            ++shown;
            Regions regions(without, box.width, labels);
            const Ink ink = InkOf(look.program, Cell());
            const Match match = MatchLetter(changed, regions, regions.RegionAt(changed.front()), box.width, ink);
            ASSERT_EQ(match.found, Found::Whole) << what << ": no whole " << look.program;
            EXPECT_NEAR(match.origin.x + (ink.width - 1) / 2.0, sumX / area, MostOffCentre) << what;
            EXPECT_NEAR(match.origin.y + (ink.height - 1) / 2.0, sumY / area, MostOffCentre) << what;
        }
    // Both kinds are among the shapes the turns give.
    EXPECT_GT(shown, FaceletCount);
    EXPECT_GT(left, FaceletCount);
}

const RatioCase Ratios[] = {{1.0, 2}, {1.5, 3}, {2.0, 4}};
INSTANTIATE_TEST_SUITE_P(Ratios, LettersAtRatio, ::testing::ValuesIn(Ratios));

}  // namespace
}  // namespace tesmar
