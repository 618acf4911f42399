// Which face a point of the resting picture shows: the face whose fill painted it, its
// outlines included, at every device pixel ratio of today's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "render/FaceMap.h"
#include "tests/EngineFixture.h"

namespace tesmar {
namespace {

using testing::ColourOfPixel;

const double Ratios[] = {1.0, 1.5, 2.0};
constexpr int Beside = 3;
// What Qt's division and subtraction may leave off a logical point: at 1.5 the device pixel
// 204 of a window comes back as 136.33333333333331 logical pixels into a control one logical
// pixel in, a few parts in 10¹⁶ short.
constexpr double HairShort = 1e-13;

class FaceMapAt : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        StartEngine(picture);
        ResetCube();
    }

    // The face whose colour the pixel of the solved cube has; none for the background and the
    // outlines, which have no face's colour.
    std::optional<int> FaceOfColour(int x, int y) const
    {
        const Colour colour = ColourOfPixel(picture.Pixels()[y * picture.Width() + x]);
        const auto found = std::ranges::find(FaceletColours, colour);
        if (found == FaceletColours.end()) return std::nullopt;
        return static_cast<int>(found - FaceletColours.begin()) / 4;
    }

    Picture picture{PictureWidth, PictureHeight, GetParam()};
};

// Every coloured pixel maps to the face of its colour and the background to none; an outline
// pixel maps to a face whose colour lies beside it, or up to three pixels off in a sharp
// corner, the later face where two faces meet.
TEST_P(FaceMapAt, EveryPixelOfTheRestingPictureMapsToTheFaceThatPaintedIt)
{
    const FaceMap faces(picture);
    ASSERT_EQ(faces.Width(), picture.Width());
    ASSERT_EQ(faces.Height(), picture.Height());
    std::set<int> seen;
    int outlines = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::optional<int> face = faces.FaceAtPixel(x, y);
            const Colour colour = ColourOfPixel(picture.Pixels()[y * picture.Width() + x]);
            if (colour == BackgroundColour) {
                ASSERT_EQ(face, std::nullopt) << x << ", " << y << " at " << GetParam();
            } else if (colour == OutlineColour) {
                ASSERT_TRUE(face.has_value()) << "outline " << x << ", " << y << " at " << GetParam();
                bool touched = false;
                for (int dy = -Beside; dy <= Beside; ++dy)
                    for (int dx = -Beside; dx <= Beside; ++dx)
                        touched = touched || (faces.FaceAtPixel(x + dx, y + dy) == face &&
                                              FaceOfColour(x + dx, y + dy) == face);
                ASSERT_TRUE(touched) << "outline " << x << ", " << y << " maps to face " << *face << " at "
                                     << GetParam();
                ++outlines;
            } else {
                ASSERT_EQ(face, FaceOfColour(x, y)) << x << ", " << y << " at " << GetParam();
            }
            if (face) seen.insert(*face);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_GT(outlines, 0);
    EXPECT_EQ(faces.FaceAtPixel(-1, 0), std::nullopt);
    EXPECT_EQ(faces.FaceAtPixel(picture.Width(), picture.Height() - 1), std::nullopt);
}

// A logical point as Qt gives it for a device pixel of the window, a device position divided by
// the ratio less the control's place in logical pixels, finds that pixel's face, with the
// picture laid from the first device pixel the control covers: at 1.5 half a pixel on from the
// control's corner when the control stands one logical pixel into the window, at 1.25 a
// quarter of a pixel back. Qt's own arithmetic may leave the point a hair short of the pixel.
TEST(FaceMap, ALogicalPointFindsTheFaceOfItsDevicePixel)
{
    for (const double ratio : {1.25, 1.5, 2.0}) {
        Picture picture(PictureWidth, PictureHeight, ratio);
        StartEngine(picture);
        const FaceMap faces(picture);
        for (const int place : {0, 1}) {
            const double corner = std::floor(place * ratio + 0.5);
            const double origin = corner - place * ratio;
            int onFaces = 0;
            for (int y = 0; y < faces.Height(); y += 7) {
                for (int x = 0; x < faces.Width(); ++x) {
                    const double logicalX = (x + corner) / ratio - place - HairShort;
                    const double logicalY = (y + corner) / ratio - place - HairShort;
                    ASSERT_EQ(faces.FaceAt(logicalX, logicalY, origin, origin), faces.FaceAtPixel(x, y))
                        << x << ", " << y << " at " << ratio << " from " << origin;
                    onFaces += faces.FaceAtPixel(x, y).has_value();
                }
            }
            EXPECT_GT(onFaces, 0);
        }
        EXPECT_EQ(faces.FaceAt(-0.5, 10), std::nullopt);
        EXPECT_EQ(faces.FaceAt(1e300, 10), std::nullopt);
    }
}

// The band along a face's edge: the face's pixels with another's or the background within the
// thickness, found here by looking at every such pixel's neighbours.
TEST_P(FaceMapAt, TheEdgeIsTheBandOfTheFaceAlongItsBorder)
{
    const FaceMap faces(picture);
    for (const int face : {1, 4, 5}) {
        for (const int thickness : {1, 3}) {
            std::vector<PixelRun> expected;
            for (int y = 0; y < faces.Height(); ++y) {
                for (int x = 0; x < faces.Width(); ++x) {
                    bool near = false;
                    for (int dy = -thickness; dy <= thickness && !near; ++dy)
                        for (int dx = -thickness; dx <= thickness && !near; ++dx)
                            near = faces.FaceAtPixel(x + dx, y + dy) != face;
                    if (!near || faces.FaceAtPixel(x, y) != face) continue;
                    if (!expected.empty() && expected.back().y == y && expected.back().right == x)
                        ++expected.back().right;
                    else
                        expected.push_back({y, x, x + 1});
                }
            }
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(faces.Edge(face, thickness), expected) << "face " << face << ", " << thickness;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, FaceMapAt, ::testing::ValuesIn(Ratios));

// The map is made by drawing the cube at rest again on the picture that shows it: the picture
// comes out as it was, the View and the state stay, and later drawing leaves the map alone.
TEST(FaceMap, LeavesThePictureTheViewAndTheStateAsTheyWere)
{
    Picture shown(PictureWidth, PictureHeight, 2.0);
    StartEngine(shown);
    ShowLetters(true);
    CommitTurn(TableOf(Turn::R));
    const std::vector<Pixel> before = testing::Snapshot(shown);
    const ViewState view = View;
    const Facelets state = CubeState;
    const FaceMap faces(shown);
    ShowLetters(false);
    EXPECT_EQ(testing::Snapshot(shown), before);
    EXPECT_EQ(View, view);
    EXPECT_EQ(CubeState, state);
    const std::vector<PixelRun> edge = faces.Edge(5, 1);
    ClearPicture();
    EXPECT_EQ(faces.Edge(5, 1), edge);
}

}  // namespace
}  // namespace tesmar
