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
    // Opposite faces always begin one together (L is R with the whole cube turned); the hint
    // names the first of L, R, O, T, B, F that does.
    std::optional<Turn> firstTurn;

    bool operator==(const Hint&) const = default;
};

// None when no turns take the solved cube to these facelets (they are not a permutation, or
// not one a real cube can show, such as a single twisted corner).
std::optional<Hint> FindHint(const Facelets& state);

}  // namespace tesmar
