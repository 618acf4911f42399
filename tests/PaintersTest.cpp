/*
 * Checks the drawing of the cube by looking at the pixels it leaves in the fixture's picture. The
 * tests start from a solved cube already drawn at rest, then clear the picture, paint single parts
 * or turn the cube. Expected results are either colours at known points or whole snapshots
 * compared with each other. Picture, CubeState and View are shared with the engine, so several
 * tests also check that painting leaves View as it was.
 */
#include <gtest/gtest.h>

#include "tests/EngineFixture.h"

namespace tesmar {
namespace {

using testing::ColourAt;
using testing::CountPixels;
using testing::Snapshot;

class Painters : public testing::EngineTest {};

TEST_F(Painters, ClearPictureCoversEverythingAndKeepsPenAndBrush)
{
    picture.SetPenColour(0x123456);
    picture.SetBrushColour(0x654321);
    ClearPicture();
    // The count has to match the whole area, so a border left in another colour along the edges
    // would fail.
    EXPECT_EQ(CountPixels(picture, BackgroundColour), picture.Width() * picture.Height());
    EXPECT_EQ(picture.PenColour(), 0x123456u);
    EXPECT_EQ(picture.BrushColour(), 0x654321u);
}

TEST_F(Painters, SolvedCubeAtRestShowsEachFaceletInItsColourAtItsCentroid)
{
    struct Case {
        int position;
        ScreenPoint centroid;
        Colour colour;
    };
    // One facelet from each of the six faces, since position / 4 is the face: 23 is on the front,
    // 15 on the top, 7 on the right. Colours are written 0xBBGGRR, so 0x0000FF is red.
    const Case cases[] = {
        {23, {318, 245}, 0xFF00FF}, {15, {338, 180}, 0x808000}, {7, {388, 230}, 0x0000FF},
        {0, {128, 300}, 0x00FF00},  {11, {338, 480}, 0x008080}, {19, {518, 95}, 0xFF0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourAt(picture, c.centroid.x, c.centroid.y), c.colour) << "position " << c.position;
    EXPECT_EQ(ColourAt(picture, 5, 5), BackgroundColour);
    // MarkerColour must not remain anywhere in a finished picture.
    EXPECT_EQ(CountPixels(picture, MarkerColour), 0);
    EXPECT_EQ(View, defaultView);
}

TEST_F(Painters, FarFacesArePushedOutToTheirPlaces)
{
    // The detached left face spans x 68 … 148, the bottom face y 435 … 495; the back face's
    // corner beyond the cube stands at (568, 45).
    EXPECT_EQ(ColourAt(picture, 70, 300), 0x00FF00u);
    // Probes come in pairs on either side of an edge: x 70 is just within the left face, which
    // begins at 68, and x 64 just beyond it.
    EXPECT_EQ(ColourAt(picture, 64, 300), BackgroundColour);
    EXPECT_EQ(ColourAt(picture, 300, 492), 0x008080u);
    EXPECT_EQ(ColourAt(picture, 300, 499), BackgroundColour);
    EXPECT_EQ(ColourAt(picture, 565, 48), 0xFF0000u);
    EXPECT_EQ(ColourAt(picture, 570, 48), BackgroundColour);
    EXPECT_EQ(ColourAt(picture, 568, 45), OutlineColour);
}

TEST_F(Painters, OutlineQuadReturnsTheCentroidOfItsCorners)
{
    ClearPicture();
    const ScreenPoint centroid = OutlineQuad(FaceletQuads[23], 0x0000FF);
    EXPECT_EQ(centroid, (ScreenPoint{318, 245}));
    EXPECT_EQ(ColourAt(picture, 268, 250), 0x0000FFu);
    // The centroid stays in the background colour because this call draws the outline and leaves
    // filling to others.
    EXPECT_EQ(ColourAt(picture, 318, 245), BackgroundColour);
}

TEST_F(Painters, AQuadSeenEdgeOnLeavesOnlyABlackLine)
{
    ClearPicture();
    // With the depth axis projected to nothing, the left face's facelet 0 has no width and so no
    // inside to fill. Neither its colour nor the marker may then show up.
    View.AxisZ = {0, 0};
    PaintQuad(FaceletQuads[0], 0x00FF00);
    EXPECT_EQ(CountPixels(picture, 0x00FF00), 0);
    EXPECT_EQ(CountPixels(picture, MarkerColour), 0);
    EXPECT_GT(CountPixels(picture, OutlineColour), 0);
}

TEST_F(Painters, FaceletRangesPaintWhatTheyName)
{
    ClearPicture();
    const auto cleared = Snapshot(picture);
    // Both ends of the range are included, so 5 to 4 is empty and paints nothing, while 3 to 3
    // below paints one facelet.
    PaintFacelets(5, 4);
    EXPECT_EQ(Snapshot(picture), cleared);

    PaintFacelets(3, 3);
    const auto one = Snapshot(picture);
    ClearPicture();
    PaintQuad(FaceletQuads[3], FaceletColours[CubeState[3]]);
    EXPECT_EQ(Snapshot(picture), one);
    // Two blank pictures would be equal as well, so this makes sure that something was painted.
    EXPECT_GT(CountPixels(picture, 0x00FF00), 0);

    ClearPicture();
    // A pair is two single facelets, not a range: painting 21 and 22 as well would make the
    // snapshots differ.
    PaintFaceletPair(20, 23);
    const auto pair = Snapshot(picture);
    ClearPicture();
    PaintFacelets(20, 20);
    PaintFacelets(23, 23);
    EXPECT_EQ(Snapshot(picture), pair);
}

TEST_F(Painters, FaceletsTakeTheColourOfTheFaceletTheStatePutsThere)
{
    CommitTurn(TableOf(Turn::R));
    // The front's upper right facelet now holds what was on the bottom.
    ASSERT_EQ(CubeState[23], 11);
    EXPECT_EQ(ColourAt(picture, 318, 245), 0x008080u);
    // Committing a turn both updates the state and repaints, so the picture already equals a fresh
    // drawing of the new state.
    EXPECT_EQ(Snapshot(picture), RestingPicture());
    EXPECT_EQ(CountPixels(picture, MarkerColour), 0);
    EXPECT_EQ(View, defaultView);
}

TEST_F(Painters, ResetOverARestingSceneEqualsResetOverAClearedPicture)
{
    // The turn makes the old picture differ from the solved one, so any pixel that the reset
    // failed to repaint would show in the comparison.
    CommitTurn(TableOf(Turn::T));
    ResetCube();
    const auto over = Snapshot(picture);
    ClearPicture();
    ResetCube();
    EXPECT_EQ(Snapshot(picture), over);
    EXPECT_EQ(CubeState, SolvedState);
}

// The area is checked against a floor of 1000 pixels for each colour, not against an exact size.
TEST_F(Painters, EachColourCoversFourFaceletsWorthOfArea)
{
    // Every face shows once at rest, so each of the six colours is on the picture.
    for (const Colour colour : {0x00FF00u, 0x0000FFu, 0x008080u, 0x808000u, 0xFF0000u, 0xFF00FFu})
        EXPECT_GT(CountPixels(picture, colour), 1000) << std::hex << colour;
}

}  // namespace
}  // namespace tesmar
