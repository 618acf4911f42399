#pragma once

#include <functional>
#include <optional>
#include <vector>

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

// How far the farthest positions lie from solved, in the hint's turns.
inline constexpr int FarthestDistance = 19;

// A position exactly `distance` face turns from solved, 0 … FarthestDistance, drawn uniformly
// among all of them by one call of random(n), which must be uniform over 0 … n−1. It faces the
// way the solved cube faces at home, its corner of the left, bottom and back faces in place:
// the colours sit where a player expects them, and the scramble for it turns no whole cube.
// The first call makes a table of every position's distance.
Facelets PositionAtDistance(int distance, const std::function<int(int)>& random);

// FindHint's fewest face turns, looked up in the table of every position's distance that
// PositionAtDistance makes at its first call, as this one does. None where FindHint finds none.
std::optional<int> DistanceOf(const Facelets& state);
// Starts making that table on a thread of its own, once, so that the first look-up need not wait
// for it: a problem set now may be looked back on soon. The table is finished by the program's
// end at the latest.
void PrepareDistances();

// The turns FindHint names one after another, each as the cube then faces: a shortest solution,
// empty for a solved cube. None where FindHint finds none.
std::optional<std::vector<Turn>> ShortestSolution(Facelets state);

// Moves that take the solved cube, facing home, to exactly these facelets: the whole-cube turns
// to the way a shortest solution leaves the cube facing, then that solution backwards. None
// where no moves do.
std::optional<std::vector<Move>> ScrambleFor(const Facelets& state);

}  // namespace tesmar
