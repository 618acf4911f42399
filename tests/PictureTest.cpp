/*
 * Checks the software picture that the cube is drawn on: colours, rectangles, lines, flood fills,
 * stamps and the sizes it accepts. Most tests draw on a small picture and read single pixels back.
 * Two rules recur throughout: rectangles and lines leave out their far edge or end point, and a
 * fill spreads to the four direct neighbours until it meets the border colour. The fill is also
 * compared with a simple reference fill on random patterns, and its remembered region is queried
 * through FillCovers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/EngineFixture.h"

namespace tesmar {
namespace {

using testing::ColourAt;

// Colours are written 0xBBGGRR, with red in the lowest byte, which is why Blue is 0xFF0000 and Red
// 0x0000FF.
constexpr Colour White = 0xFFFFFF;
constexpr Colour Silver = 0xC0C0C0;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Red = 0x0000FF;

TEST(Colours, TableColoursBecomeScreenPixelsAndBack)
{
    // A screen pixel has red and blue swapped and the top byte set to 0xFF: 0x808000, blue and
    // green at half, becomes 0xFF008080.
    EXPECT_EQ(PixelOf(Red), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(Blue), 0xFF0000FFu);
    EXPECT_EQ(PixelOf(0x808000), 0xFF008080u);
    Picture picture(1, 1);
    for (const Colour c : {0x000000u, 0x123456u, 0xEEEEEEu, 0xFF00FFu}) {
        picture.SetPenColour(c);
        // A rectangle of one pixel is all border, so the pen colour is what must be read back.
        picture.Rectangle(0, 0, 1, 1);
        EXPECT_EQ(ColourAt(picture, 0, 0), c);
    }
}

TEST(PictureDrawing, RectangleFillsWithTheBrushAndBordersWithThePenUpToTheFarEdges)
{
    Picture picture(10, 8);
    picture.SetPenColour(Red);
    picture.SetBrushColour(Blue);
    // Covers x 2 to 5 and y 1 to 4. The outermost pixels take the pen, which leaves x 3 to 4 and y
    // 2 to 3 for the brush. Untouched pixels are white, the colour a new picture starts with.
    picture.Rectangle(2, 1, 6, 5);
    EXPECT_EQ(ColourAt(picture, 2, 1), Red);
    EXPECT_EQ(ColourAt(picture, 5, 4), Red);
    EXPECT_EQ(ColourAt(picture, 3, 2), Blue);
    EXPECT_EQ(ColourAt(picture, 4, 3), Blue);
    EXPECT_EQ(ColourAt(picture, 6, 3), White);
    EXPECT_EQ(ColourAt(picture, 3, 5), White);
    EXPECT_EQ(ColourAt(picture, 1, 1), White);
}

TEST(PictureDrawing, RectangleBeyondThePictureIsClipped)
{
    Picture picture(4, 4);
    // Pen and brush are the same here, so the test asks that each pixel be covered, not which of
    // the two covered it.
    picture.SetPenColour(Red);
    picture.SetBrushColour(Red);
    picture.Rectangle(-100, -100, 100, 100);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ColourAt(picture, x, y), Red);
}

TEST(PictureDrawing, LineStopsBeforeItsEndAndMovesTheCurrentPoint)
{
    Picture picture(10, 10);
    picture.SetPenColour(Red);
    picture.MoveTo(1, 1);
    picture.LineTo(5, 1);
    EXPECT_EQ(ColourAt(picture, 1, 1), Red);
    EXPECT_EQ(ColourAt(picture, 4, 1), Red);
    EXPECT_EQ(ColourAt(picture, 5, 1), White);
    // The second line starts at the point the first one left out, so (5, 1) is drawn now. Joined
    // lines thus have no gap at their corners.
    picture.LineTo(5, 4);
    EXPECT_EQ(ColourAt(picture, 5, 1), Red);
    EXPECT_EQ(ColourAt(picture, 5, 3), Red);
    EXPECT_EQ(ColourAt(picture, 5, 4), White);
}

TEST(PictureDrawing, LinesLeavingThePictureAreClipped)
{
    Picture picture(10, 10);
    picture.SetPenColour(Red);
    // Both ends lie outside, on opposite sides, so a line may not be dropped because its ends are
    // not in the picture.
    picture.MoveTo(-20, 5);
    picture.LineTo(30, 5);
    EXPECT_EQ(ColourAt(picture, 0, 5), Red);
    EXPECT_EQ(ColourAt(picture, 9, 5), Red);
}

// Where the error term meets a tie, the line steps both ways at once. Every edge along the
// default View's receding axis, 40 across for 30 down, meets such a tie, and the rotated
// edges of the animation frames meet them in both directions.
TEST(PictureDrawing, AtATieALineStepsDiagonally)
{
    using Point = std::pair<int, int>;
    struct Case {
        Point from;
        Point to;
        std::set<Point> drawn;
    };
    // A line drawn backwards does not take the same pixels: from (0, 0) to (4, 3) it passes (2,
    // 2), and on the way back (2, 1). The end point is missing from each set, as lines stop before
    // it.
    const Case cases[] = {
        {{0, 0}, {4, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
        {{4, 3}, {0, 0}, {{4, 3}, {3, 2}, {2, 1}, {1, 1}}},
        {{0, 0}, {3, 4}, {{0, 0}, {1, 1}, {2, 2}, {2, 3}}},
        {{3, 4}, {0, 0}, {{3, 4}, {2, 3}, {1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        Picture picture(5, 5);
        picture.SetPenColour(Red);
        picture.MoveTo(c.from.first, c.from.second);
        picture.LineTo(c.to.first, c.to.second);
        // Collecting all red pixels and comparing whole sets catches stray pixels as well as
        // missing ones.
        std::set<Point> drawn;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (ColourAt(picture, x, y) == Red) drawn.insert({x, y});
        EXPECT_EQ(drawn, c.drawn) << "from (" << c.from.first << ", " << c.from.second << ")";
    }
}

// A diamond drawn with diagonal one-pixel steps: an 8-connected fill would leak out of it.
void DrawDiamond(Picture& picture, Colour colour)
{
    picture.SetPenColour(colour);
    picture.MoveTo(10, 2);
    picture.LineTo(18, 10);
    picture.LineTo(10, 18);
    picture.LineTo(2, 10);
    // Ending on the starting point closes the outline: each line leaves out its last pixel and the
    // next one draws it, and here that pixel was drawn by the first line.
    picture.LineTo(10, 2);
}

TEST(FloodFill, StaysInsideADiagonalOutline)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 10, Silver);
    // With d = |x - 10| + |y - 10|, the inside has d below 8, the outline d equal to 8 and the
    // outside d above 8. So (17, 10) with 7 is filled, (14, 6) with 8 keeps the border colour and
    // (15, 5) with 10 stays white.
    EXPECT_EQ(ColourAt(picture, 10, 10), Blue);
    EXPECT_EQ(ColourAt(picture, 10, 3), Blue);
    EXPECT_EQ(ColourAt(picture, 17, 10), Blue);
    EXPECT_EQ(ColourAt(picture, 14, 6), Silver);
    EXPECT_EQ(ColourAt(picture, 15, 5), White);
    EXPECT_EQ(ColourAt(picture, 0, 0), White);
    EXPECT_EQ(ColourAt(picture, 20, 20), White);
}

TEST(FloodFill, DoesNothingWhenTheSeedHasTheBorderColourOrLiesOutside)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    picture.SetBrushColour(Blue);
    // The first seed is the diamond's top corner, on the border itself. The other two lie one
    // pixel outside the picture, whose coordinates run from 0 to 20.
    picture.FloodFill(10, 2, Silver);
    picture.FloodFill(-1, 10, Silver);
    picture.FloodFill(10, 21, Silver);
    EXPECT_EQ(ColourAt(picture, 10, 10), White);
    EXPECT_EQ(ColourAt(picture, 0, 0), White);
}

TEST(FloodFill, SpreadsThroughPixelsThatAlreadyHaveTheBrushColour)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    // A wall of brush-coloured pixels across the diamond must not stop the fill.
    picture.SetPenColour(Blue);
    // The wall covers x 3 to 17 in row 10 and touches the outline at 2 and 18, so the lower half,
    // where (10, 15) lies, can be reached just by passing through it.
    picture.MoveTo(3, 10);
    picture.LineTo(18, 10);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 5, Silver);
    EXPECT_EQ(ColourAt(picture, 10, 15), Blue);
}

TEST(FloodFill, FillsAWholePictureAndKeepsWorkingAcrossManyFills)
{
    Picture picture(PictureWidth, PictureHeight);
    picture.SetBrushColour(Blue);
    // No pixel has the border colour, so the picture's own edges are all that stops this fill.
    picture.FloodFill(PictureWidth / 2, PictureHeight / 2, Silver);
    EXPECT_EQ(ColourAt(picture, 0, 0), Blue);
    EXPECT_EQ(ColourAt(picture, PictureWidth - 1, PictureHeight - 1), Blue);

    // Whatever a fill keeps between calls must leave the next fill a clean start.
    Picture small(5, 5);
    small.SetPenColour(Silver);
    small.SetBrushColour(White);
    small.Rectangle(0, 0, 5, 5);
    for (int i = 0; i < 70000; ++i) {
        // Alternating colours means each fill has to repaint the whole inside, so pixels wrongly
        // taken as already visited would keep the previous colour and fail at once.
        const Colour colour = i % 2 == 0 ? Blue : Red;
        small.SetBrushColour(colour);
        small.FloodFill(2, 2, Silver);
        ASSERT_EQ(ColourAt(small, 1, 1), colour) << i;
        ASSERT_EQ(ColourAt(small, 3, 3), colour) << i;
        ASSERT_EQ(ColourAt(small, 0, 0), Silver) << i;
    }
}

TEST(FloodFill, CoversBoxesInsideTheRegionItPaintedUntilTheNextFill)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 10, Silver);
    // Row 6 of the diamond runs from x 7 to 13, rows 6 … 14 from there to 7 … 13 at row 14.
    EXPECT_TRUE(picture.FillCovers(7, 6, 14, 15));
    // Right and bottom are left out of the box, so this is column 10, rows 3 to 17, the full
    // height of the inside. The refused boxes below each take in an outline pixel, an outside
    // pixel or a row above the picture: starting at x 6, for instance, adds (6, 6), which is on
    // the outline.
    EXPECT_TRUE(picture.FillCovers(10, 3, 11, 18));
    EXPECT_FALSE(picture.FillCovers(6, 6, 14, 15));
    EXPECT_FALSE(picture.FillCovers(7, 6, 15, 15));
    EXPECT_FALSE(picture.FillCovers(7, 5, 14, 15));
    EXPECT_FALSE(picture.FillCovers(10, 2, 11, 3));
    EXPECT_FALSE(picture.FillCovers(0, 0, 1, 1));
    EXPECT_FALSE(picture.FillCovers(10, -1, 11, 3));

    // What is drawn after the fill does not change its region.
    picture.SetPenColour(Silver);
    picture.MoveTo(0, 10);
    picture.LineTo(21, 10);
    EXPECT_TRUE(picture.FillCovers(7, 6, 14, 15));

    // A fill of the outside forgets the inside; one that paints nothing leaves no region.
    picture.FloodFill(0, 0, Silver);
    EXPECT_TRUE(picture.FillCovers(0, 0, 5, 5));
    EXPECT_FALSE(picture.FillCovers(10, 6, 11, 8));
    // The seed is on the border, so nothing is painted, but the region of the previous fill has to
    // be dropped all the same.
    picture.FloodFill(10, 2, Silver);
    EXPECT_FALSE(picture.FillCovers(0, 0, 1, 1));
}

TEST(PictureDrawing, StampDrawsTheSetPixelsOfABitmapInThePenColourScaled)
{
    constexpr std::array<std::string_view, 2> bitmap{"#.#", ".##"};
    Picture picture(8, 5);
    picture.SetPenColour(Blue);
    picture.SetBrushColour(Red);
    picture.Rectangle(0, 0, 8, 5);
    picture.SetPenColour(Silver);
    // The stamp starts at (2, 1) and each bitmap cell becomes a block of 2 by 2 pixels. The first
    // row sets x 2 to 3 and 6 to 7 in rows 1 and 2, the second x 4 to 7 in rows 3 and 4. Cells
    // with a dot leave what was there, so the red brush and blue border show through.
    picture.Stamp(bitmap, 2, 1, 2);
    const std::array<std::string_view, 5> expected{
        "BBBBBBBB",
        "BRSSRRSS",
        "BRSSRRSS",
        "BRRRSSSS",
        "BBBBSSSS",
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) {
            const char shown = expected[y][x];
            EXPECT_EQ(ColourAt(picture, x, y), shown == 'S' ? Silver : shown == 'R' ? Red : Blue) << x << ", " << y;
        }
}

TEST(PictureDrawing, StampBeyondThePictureIsClipped)
{
    constexpr std::array<std::string_view, 1> bitmap{"####"};
    Picture picture(4, 4);
    picture.SetPenColour(Red);
    // Four cells three pixels wide start at x -6: two lie wholly to the left, the third covers x 0
    // to 2, and the fourth is cut off after x 3. Downwards the stamp would reach row 4 but the
    // picture ends at row 3.
    picture.Stamp(bitmap, -6, 2, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ColourAt(picture, x, y), y >= 2 ? Red : White) << x << ", " << y;
}

// A plain breadth-first fill to hold the scanline fill to: same region, on any pattern.
std::vector<Colour> ReferenceFill(const Picture& picture, int x, int y, Colour border, Colour brush)
{
    const int w = picture.Width();
    const int h = picture.Height();
    std::vector<Colour> result(static_cast<std::size_t>(w * h));
    for (int i = 0; i < w * h; ++i) result[i] = ColourAt(picture, i % w, i / w);
    // A seed on the border colour leaves the picture unchanged. The seed has to lie inside the
    // picture, as it is used as an index without a check.
    if (result[y * w + x] == border) return result;
    std::vector<bool> seen(result.size());
    std::vector<int> queue{y * w + x};
    // Pixels are marked when they are queued, not when they are taken out, so none enters the
    // queue twice.
    seen[y * w + x] = true;
    // The queue grows inside the loop, which could invalidate iterators, so it is walked by index
    // and the current entry is copied.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int i = queue[next];
        result[i] = brush;
        const int px = i % w;
        const int py = i / w;
        for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
            const int j = ny * w + nx;
            // The bounds have to be tested before seen[j]: for nx = -1, j would be negative or
            // name the last pixel of the row above. Colours are read from the untouched picture,
            // so pixels already in the brush colour are passed through like others.
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[j] || ColourAt(picture, nx, ny) == border) continue;
            seen[j] = true;
            queue.push_back(j);
        }
    }
    return result;
}

TEST(FloodFill, FillsExactlyTheConnectedRegionOfAnyPattern)
{
    // Random walls in three colours, the brush colour among them, so that regions wind,
    // split and meet again, and the fill must pass through pixels it already has the colour of.
    // Sparse walls give runs long enough to be tested many pixels at a time.
    constexpr int width = 137;
    constexpr int height = 47;
    constexpr std::array<unsigned, 5> wallPercents{1, 4, 12, 30, 45};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        Picture picture(width, height);
        constexpr std::array<Colour, 4> colours{Silver, Blue, Red, White};
        // The 40 seeds go through the five densities in turn, eight patterns for each.
        const unsigned wallPercent = wallPercents[seed % wallPercents.size()];
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Index 0 is the border colour, chosen with the given percentage; otherwise blue,
                // red and white are equally likely.
                picture.SetPenColour(colours[random() % 100 < wallPercent ? 0 : 1 + random() % 3]);
                picture.MoveTo(x, y);
                // A line to x + 1 draws the single pixel (x, y), because it stops before its end.
                picture.LineTo(x + 1, y);
            }
        const int x = static_cast<int>(random() % width);
        const int y = static_cast<int>(random() % height);
        // The reference has to be worked out before the fill, since it reads the same picture. The
        // random seed point may fall on a wall, and then both must leave everything as it was.
        const std::vector<Colour> expected = ReferenceFill(picture, x, y, Silver, Blue);
        picture.SetBrushColour(Blue);
        picture.FloodFill(x, y, Silver);
        for (int i = 0; i < width * height; ++i)
            ASSERT_EQ(ColourAt(picture, i % width, i / width), expected[i]) << "seed " << seed << " pixel " << i;
    }
}

TEST(PictureDrawing, APictureNeedsAPositiveSizeAndARatioOfAtLeastOne)
{
    EXPECT_THROW(Picture(0, 5), std::invalid_argument);
    EXPECT_THROW(Picture(5, -1), std::invalid_argument);
    // NaN compares false with everything, so a plain test for ratios below one would let it
    // through. Infinity has to be refused as well.
    for (const double ratio : {0.5, 0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Picture(5, 5, ratio), std::invalid_argument) << ratio;
    // The size and the ratio are each acceptable here, but the largest int doubled no longer fits
    // an int.
    EXPECT_THROW(Picture(std::numeric_limits<int>::max(), 5, 2.0), std::invalid_argument);
}

}  // namespace
}  // namespace tesmar
