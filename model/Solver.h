#pragma once

#include <optional>

#include "model/Cube.h"

namespace tesmar {

// Every face shows one colour, whichever way the cube faces.
bool IsSolvedUpToOrientation(const Facelets& state);

// Counted in the window's face turns (L, R, O, T, B, F, each a clockwise quarter turn); turns of
// the whole cube are free and the orientation the cube ends in does not matter.
struct Hint {
    // The fewest face turns that solve the cube.
    int turnsLeft = 0;
    // A face turn, as the cube faces now, that begins such a solution; none on a solved cube.
    // It is R, T or F, the faces the picture shows on the cube itself: L, O and B always begin
    // the same solutions as the faces opposite them, since L is R with the whole cube turned.
    std::optional<Turn> firstTurn;

    bool operator==(const Hint&) const = default;
};

// None when no turns take the solved cube to these facelets (they are not a permutation, or
// not one a real cube can show, such as a single twisted corner).
std::optional<Hint> FindHint(const Facelets& state);

}  // namespace tesmar
