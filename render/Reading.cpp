#include "render/Reading.h"

#include <array>
#include <concepts>
#include <utility>

#include "render/Painters.h"

namespace tesmar {

namespace {

struct FaceReading {
    int face;
    // The face's positions in the order of Corner.
    std::array<int, 4> positions;
};

// The three faces the picture shows on the cube first, then the three shown detached.
constexpr std::array<FaceReading, 6> FaceReadings{{
    {5, {21, 23, 20, 22}},
    {1, {7, 6, 5, 4}},
    {3, {12, 13, 14, 15}},
    {4, {19, 17, 18, 16}},
    {0, {2, 3, 0, 1}},
    {2, {10, 11, 8, 9}},
}};

// The facelets at the positions chosen, face by face; a face with none chosen is left out.
std::vector<FaceRead> Read(const Facelets& state, const std::predicate<std::size_t> auto& chosen)
{
    std::vector<FaceRead> faces;
    for (const FaceReading& reading : FaceReadings) {
        FaceRead face{.face = reading.face, .facelets = {}};
        for (std::size_t i = 0; i < reading.positions.size(); ++i) {
            const auto position = static_cast<std::size_t>(reading.positions[i]);
            if (chosen(position))
                face.facelets.push_back({.corner = static_cast<Corner>(i), .colour = FaceletColours[state[position]]});
        }
        if (!face.facelets.empty()) faces.push_back(std::move(face));
    }
    return faces;
}

}  // namespace

std::vector<FaceRead> ReadCube(const Facelets& state)
{
    return Read(state, [](std::size_t) { return true; });
}

std::vector<FaceRead> ReadFace(int face, const Facelets& state)
{
    return Read(state, [face](std::size_t position) { return static_cast<int>(position) / 4 == face; });
}

std::vector<FaceRead> ReadTurn(Turn turn, const Facelets& state)
{
    const TurnTable& table = TableOf(turn);
    return Read(state, [&table](std::size_t position) { return table[position] != position; });
}

}  // namespace tesmar
