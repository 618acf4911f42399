#include "render/Describe.h"

#include <array>
#include <concepts>
#include <string_view>

#include "render/Painters.h"

namespace tesmar {

namespace {

struct ColourName {
    Colour colour;
    std::string_view name;
};

// The facelet colours in words, found by the colour itself, so that the words follow the
// colour table whatever order it takes.
constexpr std::array<ColourName, 6> ColourNames{{
    {0x00FF00, "緑"}, {0x0000FF, "赤"}, {0x008080, "オリーブ"}, {0x808000, "青緑"}, {0xFF0000, "青"}, {0xFF00FF, "赤紫"},
}};

constexpr std::string_view NameOf(Colour colour)
{
    for (const ColourName& entry : ColourNames)
        if (entry.colour == colour) return entry.name;
    return {};
}

static_assert(
    [] {
        for (const Colour colour : FaceletColours)
            if (NameOf(colour).empty()) return false;
        return true;
    }(),
    "every facelet colour needs a word");

// Where a facelet lies on its face, as a person looking at that face from outside sees it.
constexpr std::array<std::string_view, 4> Corners{"左上", "右上", "左下", "右下"};

struct FaceReading {
    std::string_view name;
    // The face's positions in the order of Corners. Side faces are seen upright; the top face
    // with the front below it, the bottom face with the front above it.
    std::array<int, 4> positions;
};

// The three faces the picture shows on the cube first, then the three shown detached.
constexpr std::array<FaceReading, 6> FaceReadings{{
    {"前面", {21, 23, 20, 22}},
    {"右面", {7, 6, 5, 4}},
    {"上面", {12, 13, 14, 15}},
    {"後面", {19, 17, 18, 16}},
    {"左面", {2, 3, 0, 1}},
    {"下面", {10, 11, 8, 9}},
}};

// The facelets at the positions chosen, face by face; a face with none chosen is left out.
std::string Describe(const Facelets& state, const std::predicate<std::size_t> auto& chosen)
{
    std::string text;
    for (const FaceReading& face : FaceReadings) {
        std::string corners;
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            const auto position = static_cast<std::size_t>(face.positions[i]);
            if (!chosen(position)) continue;
            if (!corners.empty()) corners += "、";
            corners += Corners[i];
            corners += " ";
            corners += NameOf(FaceletColours[state[position]]);
        }
        if (corners.empty()) continue;
        text += face.name;
        text += "：";
        text += corners;
        text += "。";
    }
    return text;
}

}  // namespace

std::string DescribeCube(const Facelets& state)
{
    return Describe(state, [](std::size_t) { return true; });
}

std::string DescribeTurn(Turn turn, const Facelets& state)
{
    const TurnTable& table = TableOf(turn);
    return Describe(state, [&table](std::size_t position) { return table[position] != position; });
}

}  // namespace tesmar
