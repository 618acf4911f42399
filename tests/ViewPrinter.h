#pragma once

#include <ostream>

#include "render/Geometry.h"

namespace tesmar {

// So that a View that differs is printed as numbers, not as bytes. Every test that compares
// Views includes this, or the printers of different files would differ.
inline void PrintTo(const ViewState& view, std::ostream* out)
{
    *out << "centre " << view.CentreX << ", " << view.CentreY << "; x " << view.AxisX.x << ", " << view.AxisX.y
         << "; y " << view.AxisY.x << ", " << view.AxisY.y << "; z " << view.AxisZ.x << ", " << view.AxisZ.y;
}

}  // namespace tesmar
