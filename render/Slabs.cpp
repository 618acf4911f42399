#include "render/Slabs.h"

#include <array>

#include "render/Painters.h"

namespace tesmar {

namespace {

struct Surface {
    enum class Kind : std::uint8_t { Range, Pair, Cut };
    Kind kind;
    // Facelet positions for a range or a pair; the plane's axis for a cut.
    std::uint8_t a;
    std::uint8_t b;
};

constexpr Surface Range(std::uint8_t first, std::uint8_t last) { return {Surface::Kind::Range, first, last}; }
constexpr Surface Pair(std::uint8_t a, std::uint8_t b) { return {Surface::Kind::Pair, a, b}; }
constexpr Surface Cut(Axis plane) { return {Surface::Kind::Cut, static_cast<std::uint8_t>(plane), 0}; }

// One choice per axis: `shown` when that axis' Facing value has the sign `when`, else
// `otherwise`. Zero picks `otherwise`: the cut face for the outer-face choice, the strip on
// the positive side for the strip choices.
struct SlabStep {
    int when;
    Surface shown;
    Surface otherwise;
};

using Slab = std::array<SlabStep, 3>;

// Indexed by axis, then half (negative, positive); steps in the order x, y, z.
inline constexpr std::array<std::array<Slab, 2>, 3> Slabs{{
    {{
        {{{+1, Range(0, 3), Cut(Axis::X)}, {+1, Pair(8, 10), Pair(12, 14)}, {+1, Pair(16, 17), Pair(20, 21)}}},
        {{{-1, Range(4, 7), Cut(Axis::X)}, {+1, Pair(9, 11), Pair(13, 15)}, {+1, Pair(18, 19), Pair(22, 23)}}},
    }},
    {{
        {{{+1, Pair(0, 1), Pair(4, 5)}, {+1, Range(8, 11), Cut(Axis::Y)}, {+1, Pair(16, 18), Pair(20, 22)}}},
        {{{+1, Pair(2, 3), Pair(6, 7)}, {-1, Range(12, 15), Cut(Axis::Y)}, {+1, Pair(17, 19), Pair(21, 23)}}},
    }},
    {{
        {{{+1, Pair(0, 2), Pair(4, 6)}, {+1, Pair(8, 9), Pair(12, 13)}, {+1, Range(16, 19), Cut(Axis::Z)}}},
        {{{+1, Pair(1, 3), Pair(5, 7)}, {+1, Pair(10, 11), Pair(14, 15)}, {-1, Range(20, 23), Cut(Axis::Z)}}},
    }},
}};

void Paint(const Surface& surface)
{
    switch (surface.kind) {
    case Surface::Kind::Range: PaintFacelets(surface.a, surface.b); break;
    case Surface::Kind::Pair: PaintFaceletPair(surface.a, surface.b); break;
    case Surface::Kind::Cut: PaintQuad(CutQuads[surface.a], CutColour); break;
    }
}

}  // namespace

void DrawSlab(Axis axis, Half half)
{
    const Slab& slab = Slabs[static_cast<std::size_t>(axis)][static_cast<std::size_t>(half)];
    for (int step = 0; step < 3; ++step) {
        const SlabStep& choice = slab[step];
        const std::int32_t facing = Facing(static_cast<Axis>(step));
        const bool shown = choice.when > 0 ? facing > 0 : facing < 0;
        Paint(shown ? choice.shown : choice.otherwise);
    }
}

}  // namespace tesmar
