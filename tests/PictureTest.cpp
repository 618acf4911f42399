#include <gtest/gtest.h>

#include "render/Picture.h"

namespace tesmar {
namespace {

constexpr Colour White = 0xFFFFFF;
constexpr Colour Silver = 0xC0C0C0;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Red = 0x0000FF;

TEST(Colours, TableColoursBecomeScreenPixelsAndBack)
{
    EXPECT_EQ(PixelOf(Red), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(Blue), 0xFF0000FFu);
    EXPECT_EQ(PixelOf(0x808000), 0xFF008080u);
    for (const Colour c : {0x000000u, 0x123456u, 0xEEEEEEu, 0xFF00FFu}) EXPECT_EQ(ColourOf(PixelOf(c)), c);
}

TEST(PictureDrawing, RectangleFillsWithTheBrushAndBordersWithThePenUpToTheFarEdges)
{
    Picture picture(10, 8);
    picture.SetPenColour(Red);
    picture.SetBrushColour(Blue);
    picture.Rectangle(2, 1, 6, 5);
    EXPECT_EQ(picture.PixelAt(2, 1), Red);
    EXPECT_EQ(picture.PixelAt(5, 4), Red);
    EXPECT_EQ(picture.PixelAt(3, 2), Blue);
    EXPECT_EQ(picture.PixelAt(4, 3), Blue);
    EXPECT_EQ(picture.PixelAt(6, 3), White);
    EXPECT_EQ(picture.PixelAt(3, 5), White);
    EXPECT_EQ(picture.PixelAt(1, 1), White);
}

TEST(PictureDrawing, RectangleBeyondThePictureIsClipped)
{
    Picture picture(4, 4);
    picture.SetPenColour(Red);
    picture.SetBrushColour(Red);
    picture.Rectangle(-100, -100, 100, 100);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.PixelAt(x, y), Red);
}

TEST(PictureDrawing, LineStopsBeforeItsEndAndMovesTheCurrentPoint)
{
    Picture picture(10, 10);
    picture.SetPenColour(Red);
    picture.MoveTo(1, 1);
    picture.LineTo(5, 1);
    EXPECT_EQ(picture.PixelAt(1, 1), Red);
    EXPECT_EQ(picture.PixelAt(4, 1), Red);
    EXPECT_EQ(picture.PixelAt(5, 1), White);
    picture.LineTo(5, 4);
    EXPECT_EQ(picture.PixelAt(5, 1), Red);
    EXPECT_EQ(picture.PixelAt(5, 3), Red);
    EXPECT_EQ(picture.PixelAt(5, 4), White);
}

TEST(PictureDrawing, LinesLeavingThePictureAreClipped)
{
    Picture picture(10, 10);
    picture.SetPenColour(Red);
    picture.MoveTo(-20, 5);
    picture.LineTo(30, 5);
    EXPECT_EQ(picture.PixelAt(0, 5), Red);
    EXPECT_EQ(picture.PixelAt(9, 5), Red);
}

// A diamond drawn with diagonal one-pixel steps: an 8-connected fill would leak out of it.
void DrawDiamond(Picture& picture, Colour colour)
{
    picture.SetPenColour(colour);
    picture.MoveTo(10, 2);
    picture.LineTo(18, 10);
    picture.LineTo(10, 18);
    picture.LineTo(2, 10);
    picture.LineTo(10, 2);
}

TEST(FloodFill, StaysInsideADiagonalOutline)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 10, Silver);
    EXPECT_EQ(picture.PixelAt(10, 10), Blue);
    EXPECT_EQ(picture.PixelAt(10, 3), Blue);
    EXPECT_EQ(picture.PixelAt(17, 10), Blue);
    EXPECT_EQ(picture.PixelAt(14, 6), Silver);
    EXPECT_EQ(picture.PixelAt(15, 5), White);
    EXPECT_EQ(picture.PixelAt(0, 0), White);
    EXPECT_EQ(picture.PixelAt(20, 20), White);
}

TEST(FloodFill, DoesNothingWhenTheSeedHasTheBorderColourOrLiesOutside)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 2, Silver);
    picture.FloodFill(-1, 10, Silver);
    picture.FloodFill(10, 21, Silver);
    EXPECT_EQ(picture.PixelAt(10, 10), White);
    EXPECT_EQ(picture.PixelAt(0, 0), White);
}

TEST(FloodFill, SpreadsThroughPixelsThatAlreadyHaveTheBrushColour)
{
    Picture picture(21, 21);
    DrawDiamond(picture, Silver);
    // A wall of brush-coloured pixels across the diamond must not stop the fill.
    picture.SetPenColour(Blue);
    picture.MoveTo(3, 10);
    picture.LineTo(18, 10);
    picture.SetBrushColour(Blue);
    picture.FloodFill(10, 5, Silver);
    EXPECT_EQ(picture.PixelAt(10, 15), Blue);
}

TEST(FloodFill, FillsAWholePictureAndKeepsWorkingAcrossManyFills)
{
    Picture picture(616, 531);
    picture.SetBrushColour(Blue);
    picture.FloodFill(300, 200, Silver);
    EXPECT_EQ(picture.PixelAt(0, 0), Blue);
    EXPECT_EQ(picture.PixelAt(615, 530), Blue);

    // Enough fills to use up every fill mark more than once.
    Picture small(5, 5);
    small.SetPenColour(Silver);
    small.SetBrushColour(White);
    small.Rectangle(0, 0, 5, 5);
    for (int i = 0; i < 70000; ++i) {
        const Colour colour = i % 2 == 0 ? Blue : Red;
        small.SetBrushColour(colour);
        small.FloodFill(2, 2, Silver);
        ASSERT_EQ(small.PixelAt(1, 1), colour) << i;
        ASSERT_EQ(small.PixelAt(3, 3), colour) << i;
        ASSERT_EQ(small.PixelAt(0, 0), Silver) << i;
    }
}

TEST(PictureDrawing, PixelAtRefusesPointsOutside)
{
    const Picture picture(3, 3);
    EXPECT_THROW(picture.PixelAt(3, 0), std::out_of_range);
    EXPECT_THROW(picture.PixelAt(0, -1), std::out_of_range);
    EXPECT_THROW(Picture(0, 5), std::invalid_argument);
}

}  // namespace
}  // namespace tesmar
