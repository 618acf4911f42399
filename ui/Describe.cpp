#include "ui/Describe.h"

#include <array>
#include <concepts>
#include <initializer_list>
#include <string_view>

#include "render/Painters.h"

namespace tesmar {

namespace {

struct ColourName {
    Colour colour;
    Words name;
};

// The facelet colours in words, found by the colour itself, so that the words follow the
// colour table whatever order it takes.
constexpr std::array<ColourName, 6> ColourNames{{
    {0x00FF00, {"緑", "green"}},
    {0x0000FF, {"赤", "red"}},
    {0x008080, {"オリーブ", "olive"}},
    {0x808000, {"青緑", "teal"}},
    {0xFF0000, {"青", "blue"}},
    {0xFF00FF, {"赤紫", "magenta"}},
}};

constexpr Words NameOf(Colour colour)
{
    for (const ColourName& entry : ColourNames)
        if (entry.colour == colour) return entry.name;
    return {};
}

static_assert(
    [] {
        for (const Colour colour : FaceletColours)
            if (!NameOf(colour).Complete()) return false;
        return true;
    }(),
    "every facelet colour needs a word in every language");

// Where a facelet lies on its face, as a person looking at that face from outside sees it.
constexpr std::array<Words, 4> Corners{{
    {"左上", "top left"},
    {"右上", "top right"},
    {"左下", "bottom left"},
    {"右下", "bottom right"},
}};

// A face's name and its facelets are one sentence, the facelets a list.
constexpr Words AfterFaceName{"：", ": "};
constexpr Words BetweenFacelets{"、", ", "};
constexpr Words EndOfFace{"。", "."};
// Japanese runs its sentences together.
constexpr Words BetweenFaces{"", " "};

struct FaceReading {
    Words name;
    // The face's positions in the order of Corners. Side faces are seen upright; the top face
    // with the front below it, the bottom face with the front above it.
    std::array<int, 4> positions;
};

// The three faces the picture shows on the cube first, then the three shown detached.
// English names the faces as the buttons do, with the letters cubers use.
constexpr std::array<FaceReading, 6> FaceReadings{{
    {{"前面", "Front"}, {21, 23, 20, 22}},
    {{"右面", "Right"}, {7, 6, 5, 4}},
    {{"上面", "Up"}, {12, 13, 14, 15}},
    {{"後面", "Back"}, {19, 17, 18, 16}},
    {{"左面", "Left"}, {2, 3, 0, 1}},
    {{"下面", "Down"}, {10, 11, 8, 9}},
}};

static_assert(
    [] {
        for (const Words& words : {AfterFaceName, BetweenFacelets, EndOfFace})
            if (!words.Complete()) return false;
        for (const Words& corner : Corners)
            if (!corner.Complete()) return false;
        for (const FaceReading& face : FaceReadings)
            if (!face.name.Complete()) return false;
        return true;
    }(),
    "every face, corner and mark needs its words in every language");

// The facelets at the positions chosen, face by face; a face with none chosen is left out.
std::string Describe(const Facelets& state, Language language, const std::predicate<std::size_t> auto& chosen)
{
    std::string text;
    for (const FaceReading& face : FaceReadings) {
        std::string corners;
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            const auto position = static_cast<std::size_t>(face.positions[i]);
            if (!chosen(position)) continue;
            if (!corners.empty()) corners += BetweenFacelets.In(language);
            corners += Corners[i].In(language);
            corners += " ";
            corners += NameOf(FaceletColours[state[position]]).In(language);
        }
        if (corners.empty()) continue;
        if (!text.empty()) text += BetweenFaces.In(language);
        text += face.name.In(language);
        text += AfterFaceName.In(language);
        text += corners;
        text += EndOfFace.In(language);
    }
    return text;
}

}  // namespace

std::string DescribeCube(const Facelets& state, Language language)
{
    return Describe(state, language, [](std::size_t) { return true; });
}

std::string DescribeTurn(Turn turn, const Facelets& state, Language language)
{
    const TurnTable& table = TableOf(turn);
    return Describe(state, language, [&table](std::size_t position) { return table[position] != position; });
}

}  // namespace tesmar
