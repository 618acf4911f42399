#pragma once

#include "render/Geometry.h"

namespace tesmar {

enum class Half : std::uint8_t { Negative, Positive };

// Paints one half of the cube, cut by the middle plane across the axis, with the View of the
// moment: per axis, the one of its two surfaces that faces the viewer.
void DrawSlab(Axis axis, Half half);

inline void DrawSlabXm() { DrawSlab(Axis::X, Half::Negative); }
inline void DrawSlabXp() { DrawSlab(Axis::X, Half::Positive); }
inline void DrawSlabYm() { DrawSlab(Axis::Y, Half::Negative); }
inline void DrawSlabYp() { DrawSlab(Axis::Y, Half::Positive); }
inline void DrawSlabZm() { DrawSlab(Axis::Z, Half::Negative); }
inline void DrawSlabZp() { DrawSlab(Axis::Z, Half::Positive); }

}  // namespace tesmar
