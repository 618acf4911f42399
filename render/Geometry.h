#pragma once

#include <array>
#include <cstdint>

#include "model/Cube.h"

namespace tesmar {

struct LatticePoint {
    std::int32_t x;
    std::int32_t y;
    std::int32_t z;
};

// The 27 points of the cube [−1, 1]³; (x, y, z) has index 9(x+1) + 3(y+1) + (z+1).
inline constexpr std::array<LatticePoint, 27> Lattice = [] {
    std::array<LatticePoint, 27> points{};
    for (int i = 0; i < 27; ++i) points[i] = {i / 9 - 1, i / 3 % 3 - 1, i % 3 - 1};
    return points;
}();

// Four lattice indices, corners 1 … 4 in order around the quadrilateral.
using Quad = std::array<std::uint8_t, 4>;

inline constexpr std::array<Quad, FaceletCount> FaceletQuads{{
    {0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7},
    {18, 19, 22, 21}, {19, 20, 23, 22}, {21, 22, 25, 24}, {22, 23, 26, 25},
    {0, 1, 10, 9}, {9, 10, 19, 18}, {1, 2, 11, 10}, {10, 11, 20, 19},
    {6, 7, 16, 15}, {15, 16, 25, 24}, {7, 8, 17, 16}, {16, 17, 26, 25},
    {0, 3, 12, 9}, {3, 6, 15, 12}, {9, 12, 21, 18}, {12, 15, 24, 21},
    {2, 5, 14, 11}, {5, 8, 17, 14}, {11, 14, 23, 20}, {14, 17, 26, 23},
}};

enum class Axis : std::uint8_t { X, Y, Z };

// The axes in cyclic order x → y → z → x: the plane across an axis is spanned by the next
// two.
constexpr Axis NextAxis(Axis axis, int steps = 1) { return static_cast<Axis>((static_cast<int>(axis) + steps) % 3); }

// The inner cut faces through the centre, indexed by the axis normal to them.
inline constexpr std::array<Quad, 3> CutQuads{{
    {9, 11, 17, 15},
    {3, 5, 23, 21},
    {1, 7, 25, 19},
}};

struct ScreenVector {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const ScreenVector&, const ScreenVector&) = default;
};

using ScreenPoint = ScreenVector;

// An oblique parallel projection: the screen displacement of one lattice unit along each axis.
struct ViewState {
    std::int32_t CentreX;
    std::int32_t CentreY;
    ScreenVector AxisX;
    ScreenVector AxisY;
    ScreenVector AxisZ;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

inline constexpr ScreenVector DefaultAxisX{100, 0};
inline constexpr ScreenVector DefaultAxisY{0, -100};
inline constexpr ScreenVector DefaultAxisZ{-40, 30};

extern ViewState View;

ScreenVector& ViewAxis(Axis axis);

// A length or a vector in logical pixels as device pixels at the ratio: multiplied by it, each
// component rounded as the geometry rounds (CheckedRound: nearest, ties to even).
std::int32_t ToDevicePixels(std::int32_t length, double ratio);
ScreenVector ToDevicePixels(ScreenVector vector, double ratio);

// Centres the default View on a picture of the given size in logical pixels, drawn in device
// pixels at the ratio: the centre and the axes in device pixels, so that outlines and the
// steps of slanted edges stay one device pixel wide.
void InitView(std::int32_t width, std::int32_t height, double ratio = 1.0);

ScreenPoint ProjectPoint(int latticeIndex);

// The sign tells which face of an axis turns towards the viewer: negative shows the positive
// face, positive the negative face. Always computed from the View of the moment.
std::int32_t Facing(Axis axis);
inline std::int32_t FacingX() { return Facing(Axis::X); }
inline std::int32_t FacingY() { return Facing(Axis::Y); }
inline std::int32_t FacingZ() { return Facing(Axis::Z); }

}  // namespace tesmar
