/*
 * Checks the six painters that each draw half of the cube, mostly by comparing whole pictures.
 * Drawn runs a painter on a cleared picture, Painted builds the expected one from single facelets
 * and cut faces, and both return a copy of the shared picture. What a painter shows depends on the
 * global View and CubeState, so tests set these before drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/Slabs.h"
#include "tests/EngineFixture.h"

namespace tesmar {
namespace {

using testing::ColourAt;
using testing::CountPixels;
using testing::Snapshot;

class Slabs : public testing::EngineTest {
protected:
    // Paints, on a cleared picture, the facelets listed (a negative entry −1 − axis stands
    // for that axis' grey cut face) and returns the result.
    std::vector<Pixel> Painted(std::initializer_list<int> surfaces)
    {
        ClearPicture();
        for (const int s : surfaces) {
            // Facelet 0 is a real position, so the cut faces start at −1: CutZ, which is −3, gives
            // index 2.
            if (s < 0)
                PaintQuad(CutQuads[static_cast<std::size_t>(-1 - s)], CutColour);
            else
                PaintFacelets(s, s);
        }
        return Snapshot(picture);
    }

    std::vector<Pixel> Drawn(void (*painter)())
    {
        ClearPicture();
        painter();
        return Snapshot(picture);
    }
};

constexpr int CutX = -1;
constexpr int CutY = -2;
constexpr int CutZ = -3;

TEST_F(Slabs, EachPainterShowsItsThreeFrontSurfacesWithTheDefaultView)
{
    struct Case {
        std::string name;
        void (*painter)();
        std::initializer_list<int> surfaces;
    };
    // A half shows one large surface, either the cut or an outer face of four facelets, and two
    // strips of two: Xm has the cut, 12 with 14, and 20 with 21.
    const Case cases[] = {
        {"Xm", DrawSlabXm, {CutX, 12, 14, 20, 21}},
        {"Xp", DrawSlabXp, {4, 5, 6, 7, 13, 15, 22, 23}},
        {"Ym", DrawSlabYm, {4, 5, CutY, 20, 22}},
        {"Yp", DrawSlabYp, {6, 7, 12, 13, 14, 15, 21, 23}},
        {"Zm", DrawSlabZm, {4, 6, 12, 13, CutZ}},
        {"Zp", DrawSlabZp, {5, 7, 14, 15, 20, 21, 22, 23}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.painter), Painted(c.surfaces)) << c.name;
        EXPECT_EQ(View, defaultView) << c.name;
        EXPECT_EQ(CountPixels(picture, MarkerColour), 0) << c.name;
    }
}

TEST_F(Slabs, TheTwoXHalvesTogetherAreTheCubeWithItsCutCovered)
{
    ClearPicture();
    // Xm has to come first: it paints the cut face, which Xp then covers. The other way round,
    // grey would end up on top.
    DrawSlabXm();
    DrawSlabXp();
    EXPECT_EQ(CountPixels(picture, CutColour), 0);
    EXPECT_EQ(Snapshot(picture), Painted({4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23}));
}

TEST_F(Slabs, TheLowerHalfAloneShowsItsGreyCutOnTop)
{
    ClearPicture();
    DrawSlabYm();
    EXPECT_EQ(ColourAt(picture, View.CentreX, View.CentreY), CutColour);
}

TEST_F(Slabs, AZeroFacingPicksTheCutFaceAndThePositiveStrip)
{
    // AxisZ along AxisY: the x faces are seen edge-on, FacingX = 0.
    View.AxisZ = View.AxisY;
    // The sign picks the side: FacingY > 0 gives strips from 8 to 11, and FacingZ < 0 gives strips
    // from 20 to 23.
    ASSERT_EQ(FacingX(), 0);
    ASSERT_GT(FacingY(), 0);
    ASSERT_LT(FacingZ(), 0);
    EXPECT_EQ(Drawn(DrawSlabXm), Painted({CutX, 8, 10, 20, 21}));
    EXPECT_EQ(Drawn(DrawSlabXp), Painted({CutX, 9, 11, 22, 23}));

    // AxisZ along AxisX: FacingY = 0, so the strips across y are the top ones.
    View = defaultView;
    View.AxisZ = View.AxisX;
    ASSERT_EQ(FacingY(), 0);
    ASSERT_GT(FacingX(), 0);
    EXPECT_EQ(Drawn(DrawSlabXm), Painted({0, 1, 2, 3, 12, 14, 20, 21}));
    EXPECT_EQ(Drawn(DrawSlabYm), Painted({0, 1, CutY, 20, 22}));
    EXPECT_EQ(Drawn(DrawSlabYp), Painted({2, 3, CutY, 21, 23}));
}

TEST_F(Slabs, TheLeftHalfAtTheEndOfItsTurnLooksLikeItAfterTheTurn)
{
    // Kept because AxisY is overwritten before AxisZ needs it: in this quarter turn y goes to
    // where z was, and z to the opposite of the old y.
    const ScreenVector y = View.AxisY;
    View.AxisY = View.AxisZ;
    View.AxisZ = {-y.x, -y.y};
    const auto turned = Drawn(DrawSlabXm);
    View = defaultView;
    EXPECT_EQ(CubeState, SolvedState);

    ApplyTurnTable(TableOf(Turn::L));
    const auto committed = Drawn(DrawSlabXm);
    for (const int p : {12, 14, 20, 21}) {
        // OutlineQuad also draws on the picture, but turned and committed are copies taken before,
        // so only the centroid it returns matters here.
        const ScreenPoint centroid = OutlineQuad(FaceletQuads[p], OutlineColour);
        EXPECT_EQ(turned[centroid.y * picture.Width() + centroid.x], committed[centroid.y * picture.Width() + centroid.x])
            << "position " << p;
    }
    for (const Colour colour : FaceletColours)
        EXPECT_EQ(std::count(turned.begin(), turned.end(), PixelOf(colour)),
                  std::count(committed.begin(), committed.end(), PixelOf(colour)))
            << std::hex << colour;
}

}  // namespace
}  // namespace tesmar
