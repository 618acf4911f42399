/*
 * Projects the cube's lattice points to device pixels through one shared, changeable View.
 * InitView sets it, ViewAxis hands out its axes to be changed in place, and ProjectPoint and
 * Facing read it afresh at each call. Until InitView runs it is all zeros and every point lands on
 * (0, 0).
 */
#include "render/Geometry.h"

#include "render/Checked.h"

namespace tesmar {

ViewState View{};

ScreenVector& ViewAxis(Axis axis)
{
    // In the order of the Axis enumerators, whose value is the index.
    static constexpr std::array<ScreenVector ViewState::*, 3> members{
        &ViewState::AxisX, &ViewState::AxisY, &ViewState::AxisZ};
    return View.*members[static_cast<std::size_t>(axis)];
}

std::int32_t ToDevicePixels(std::int32_t length, double ratio)
{
    return CheckedRound(static_cast<long double>(length) * ratio);
}

ScreenVector ToDevicePixels(ScreenVector vector, double ratio)
{
    return {ToDevicePixels(vector.x, ratio), ToDevicePixels(vector.y, ratio)};
}

void InitView(std::int32_t width, std::int32_t height, double ratio)
{
    View = {ToDevicePixels(width / 2, ratio), ToDevicePixels(height / 2, ratio), ToDevicePixels(DefaultAxisX, ratio),
            ToDevicePixels(DefaultAxisY, ratio), ToDevicePixels(DefaultAxisZ, ratio)};
}

ScreenPoint ProjectPoint(int latticeIndex)
{
    const LatticePoint& p = Lattice.at(static_cast<std::size_t>(latticeIndex));
    // One screen component: under the default View point (1, 1, 1) lies 100 + 0 − 40 = 60 right of
    // the centre.
    auto project = [&](std::int32_t ScreenVector::*component, std::int32_t centre) {
        std::int32_t sum = CheckedMul(p.x, View.AxisX.*component);
        sum = CheckedAdd(sum, CheckedMul(p.y, View.AxisY.*component));
        sum = CheckedAdd(sum, CheckedMul(p.z, View.AxisZ.*component));
        return CheckedAdd(sum, centre);
    };
    return {project(&ScreenVector::x, View.CentreX), project(&ScreenVector::y, View.CentreY)};
}

std::int32_t Facing(Axis axis)
{
    // The 2-D cross product of the two axes spanning the plane across this one.
    const ScreenVector& b = ViewAxis(NextAxis(axis));
    const ScreenVector& c = ViewAxis(NextAxis(axis, 2));
    // For X under the default View: 0 · 30 − (−100)(−40) = −4000, so the positive face shows.
    return CheckedSub(CheckedMul(b.x, c.y), CheckedMul(b.y, c.x));
}

}  // namespace tesmar
