/*
 * Holds the lattice, quad and turn tables, and the projection built on them, to values worked out
 * independently here. The table tests only read: they sum a quad's corners to a centre, derive a
 * normal from the position number, and rotate both to find where a facelet must land. The ViewTest
 * cases instead work on the shared View, which InitView fills and ProjectPoint and the Facing
 * functions are checked against, so each starts from a fresh InitView.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PictureSize.h"
#include "render/Geometry.h"
#include "tests/ViewPrinter.h"

namespace tesmar {
namespace {

using Vector3 = std::array<int, 3>;

// Four times the centre of a quad, so that it stays integral.
Vector3 CentreTimesFour(const Quad& quad)
{
    // A quarter of a face sums to ±4 along its own axis and ±2 along the other two, so no
    // facelet's centre has a zero coordinate.
    Vector3 sum{};
    for (const std::uint8_t corner : quad) {
        const LatticePoint& p = Lattice[corner];
        sum[0] += p.x;
        sum[1] += p.y;
        sum[2] += p.z;
    }
    return sum;
}

// Four positions share a face and two faces an axis, the negative side first: position 13 is on
// face 3, axis 1, positive side, giving {0, 1, 0}.
Vector3 OutwardNormal(int position)
{
    const int face = position / 4;
    Vector3 normal{};
    normal[face / 2] = face % 2 == 0 ? -1 : 1;
    return normal;
}

// The cases fit index = 9(x + 1) + 3(y + 1) + (z + 1): {1, 0, 0} gives 18 + 3 + 1 = 22.
TEST(Geometry, LatticeIndexFollowsTheCoordinates)
{
    struct Case {
        int index;
        LatticePoint point;
    };
    for (const Case& c : {Case{0, {-1, -1, -1}}, Case{4, {-1, 0, 0}}, Case{13, {0, 0, 0}}, Case{22, {1, 0, 0}},
                          Case{26, {1, 1, 1}}}) {
        EXPECT_EQ(Lattice[c.index].x, c.point.x) << c.index;
        EXPECT_EQ(Lattice[c.index].y, c.point.y) << c.index;
        EXPECT_EQ(Lattice[c.index].z, c.point.z) << c.index;
    }
}

TEST(Geometry, EachFaceletQuadLiesOnItsFaceInTheQuarterItsPositionNames)
{
    for (int p = 0; p < FaceletCount; ++p) {
        const int face = p / 4;
        const auto axis = static_cast<Axis>(face / 2);
        const Vector3 centre = CentreTimesFour(FaceletQuads[p]);
        const Vector3 normal = OutwardNormal(p);
        const auto a = static_cast<std::size_t>(axis);
        const auto b = static_cast<std::size_t>(NextAxis(axis));
        const auto c = static_cast<std::size_t>(NextAxis(axis, 2));
        // No coordinate exceeds 1 in size, so the sum reaches ±4 only if all four corners lie on
        // the outer plane.
        EXPECT_EQ(centre[a], 4 * normal[a]) << p;
        // Position 13 is 4 · 3 + 0 + 1: the negative half along the next axis, the positive half
        // along the one after.
        EXPECT_EQ(p, 4 * face + 2 * (centre[b] > 0) + (centre[c] > 0)) << p;
    }
}

TEST(Geometry, CutQuadsAreWholeSquaresThroughTheCentre)
{
    for (int plane = 0; plane < 3; ++plane) {
        for (const std::uint8_t corner : CutQuads[plane]) {
            const LatticePoint& p = Lattice[corner];
            const Vector3 coordinates{p.x, p.y, p.z};
            EXPECT_EQ(coordinates[plane], 0);
            // Both remaining coordinates must be ±1, which admits the square's corners but not the
            // midpoints of its edges.
            EXPECT_EQ(std::abs(coordinates[(plane + 1) % 3]) + std::abs(coordinates[(plane + 2) % 3]), 2);
        }
    }
}

// Each table must be the rigid quarter rotation of its layer: rotating a facelet's centre and
// normal lands on the position the table names.
TEST(Geometry, TurnTablesAreTheRotationsOfTheirLayers)
{
    struct Case {
        Turn turn;
        int axis;
        int layer;  // −1 or +1 for a half, 0 for the whole cube
        int quarters;  // positive quarter turns about the positive axis
    };
    // Three positive quarters amount to one negative quarter, so opposite halves turn in opposite
    // senses about the shared axis, and a whole-cube turn goes the way of its positive half.
    const Case cases[] = {
        {Turn::L, 0, -1, 1}, {Turn::R, 0, 1, 3}, {Turn::X, 0, 0, 3},
        {Turn::O, 1, -1, 1}, {Turn::T, 1, 1, 3}, {Turn::Y, 1, 0, 3},
        {Turn::B, 2, -1, 1}, {Turn::F, 2, 1, 3}, {Turn::Z, 2, 0, 3},
    };
    // A positive quarter carries axis u onto axis w. For Turn::L the centre {-4, -2, -2} goes to
    // {-4, 2, -2}.
    auto rotate = [](Vector3 v, int axis, int quarters) {
        const int u = (axis + 1) % 3;
        const int w = (axis + 2) % 3;
        for (int i = 0; i < quarters; ++i) {
            Vector3 turned = v;
            turned[u] = -v[w];
            turned[w] = v[u];
            v = turned;
        }
        return v;
    };
    for (const Case& c : cases) {
        for (int p = 0; p < FaceletCount; ++p) {
            const Vector3 centre = CentreTimesFour(FaceletQuads[p]);
            const bool moves = c.layer == 0 || centre[c.axis] * c.layer > 0;
            // A facelet outside the layer must be mapped to itself.
            int target = p;
            if (moves) {
                const Vector3 movedCentre = rotate(centre, c.axis, c.quarters);
                const Vector3 movedNormal = rotate(OutwardNormal(p), c.axis, c.quarters);
                for (int q = 0; q < FaceletCount; ++q)
                    if (CentreTimesFour(FaceletQuads[q]) == movedCentre && OutwardNormal(q) == movedNormal) target = q;
            }
            EXPECT_EQ(TableOf(c.turn)[p], target) << "turn " << static_cast<int>(c.turn) << " position " << p;
        }
    }
}

// The centre of the program's picture, where InitView puts the origin.
constexpr ScreenPoint Centre{PictureWidth / 2, PictureHeight / 2};

// The tests overwrite View's axes and centre, and SetUp runs before each one, so no change leaks
// into the next.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { InitView(PictureWidth, PictureHeight); }
};

TEST_F(ViewTest, InitViewCentresOnThePictureAndSetsTheDefaultAxes)
{
    const ViewState expected{Centre.x, Centre.y, {100, 0}, {0, -100}, {-40, 30}};
    EXPECT_EQ(View, expected);
    // Odd sizes show that the halves are rounded down.
    InitView(7, 5);
    EXPECT_EQ(View.CentreX, 3);
    EXPECT_EQ(View.CentreY, 2);
}

TEST_F(ViewTest, ProjectsLatticePoints)
{
    struct Case {
        int index;
        ScreenVector fromCentre;
    };
    // Each offset is the sum of the axes weighted by the point's coordinates: point 24 is {1, 1,
    // -1}, so x is 100 + 0 + 40 and y is 0 - 100 - 30.
    for (const Case& c : {Case{13, {0, 0}}, Case{26, {60, -70}}, Case{24, {140, -130}}, Case{20, {60, 130}},
                          Case{8, {-140, -70}}, Case{0, {-60, 70}}}) {
        EXPECT_EQ(ProjectPoint(c.index), (ScreenPoint{Centre.x + c.fromCentre.x, Centre.y + c.fromCentre.y})) << c.index;
    }
}

TEST_F(ViewTest, FacingOfTheDefaultViewShowsRightTopAndFront)
{
    // Each value is the cross product of the other two axes in cyclic order. For X that is Y × Z =
    // 0 · 30 - (-100) · (-40) = -4000; a negative sign means the positive face is in view.
    EXPECT_EQ(FacingX(), -4000);
    EXPECT_EQ(FacingY(), -3000);
    EXPECT_EQ(FacingZ(), -10000);
}

TEST_F(ViewTest, SwappingTwoAxesFlipsTheThirdFacingAndScalingKeepsAllSigns)
{
    std::swap(View.AxisY, View.AxisZ);
    EXPECT_EQ(FacingX(), 4000);
    // Undoes the swap, so that the scaling is tried on the default axes alone.
    InitView(PictureWidth, PictureHeight);
    View.AxisZ = {View.AxisZ.x * 3, View.AxisZ.y * 3};
    View.AxisX = {View.AxisX.x * 2, View.AxisX.y * 2};
    EXPECT_LT(FacingX(), 0);
    EXPECT_LT(FacingY(), 0);
    EXPECT_LT(FacingZ(), 0);
}

TEST_F(ViewTest, OverflowIsReportedNotWrapped)
{
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    View.AxisX = {big, 0};
    EXPECT_THROW(ProjectPoint(26), std::overflow_error);
    // Point 4 is {-1, 0, 0}: it subtracts the same huge axis, and the sum still fits.
    EXPECT_EQ(ProjectPoint(4).x, -big + Centre.x);
    View.AxisX = {big / 2 + 1, 0};
    // Point 13 has all coordinates zero, so no axis length may move it or make it throw.
    EXPECT_EQ(ProjectPoint(13).x, Centre.x);
    // The cross product is now big squared, about 2^62, far beyond 32 bits although each component
    // fits.
    View.AxisY = {0, -big};
    View.AxisZ = {big, 0};
    EXPECT_THROW(FacingX(), std::overflow_error);
}

}  // namespace
}  // namespace tesmar
