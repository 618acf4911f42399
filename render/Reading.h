#pragma once

#include <cstdint>
#include <vector>

#include "model/Cube.h"
#include "render/Picture.h"

namespace tesmar {

// Where a facelet lies on its face, as a person looking at that face from outside sees it. Side
// faces are seen upright; the top face with the front below it, the bottom face with the front
// above it.
enum class Corner : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

struct FaceletRead {
    Corner corner;
    // The colour the facelet shows, one of FaceletColours.
    Colour colour;
    friend bool operator==(const FaceletRead&, const FaceletRead&) = default;
};

// A face (0 … 5, in the order of the facelet identities: left, right, bottom, top, back, front)
// and its facelets read, in the order of Corner.
struct FaceRead {
    int face;
    std::vector<FaceletRead> facelets;
    friend bool operator==(const FaceRead&, const FaceRead&) = default;
};

// The cube as a screen reader tells it, as facts the window puts into words: face by face, the
// three the picture shows on the cube first (front, right, top), then the three shown detached
// (back, left, bottom), and on each the colour of every facelet.
std::vector<FaceRead> ReadCube(const Facelets& state);

// One face (0 … 5) alone, as the cube's reading has it; none for a number that is no face's.
std::vector<FaceRead> ReadFace(int face, const Facelets& state);

// What a quarter turn just did, in the same order, short enough to be heard after every turn:
// only the facelets the turn moved, with the colours they now show; a face with none of them is
// left out. A whole-cube turn moves every facelet, so it reads the whole cube.
std::vector<FaceRead> ReadTurn(Turn turn, const Facelets& state);

}  // namespace tesmar
