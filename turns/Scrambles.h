#pragma once

#include <cstdint>
#include <span>

#include "model/Cube.h"

namespace tesmar {

// The generator is seeded once from the clock at start-up; tests fix the seed instead.
void SeedRandom();
void SeedRandom(std::uint32_t seed);

// Uniform over 0 … n−1; n must be at least 1.
int Random(int n);

// Twists three top corners in place (12 face turns); a kind outside 0 … 3 plays nothing.
void TwistMacro(int kind);
// Swaps two neighbouring top corners (15 face turns); a kind outside 0 … 3 plays nothing.
void SwapMacro(int kind);

// Each level is one quick run of turns and never leaves the cube solved, whichever way it faces:
// random numbers that would are drawn afresh before a turn is played.

// 100 random face turns from the position the cube is in.
void ScrambleHard();
// From the solved cube: the bottom layer stays solved.
void ScrambleMedium();
// From the solved cube: the bottom layer stays solved and every top piece in its place.
void ScrambleEasy();

// From the solved cube, the moves one after another at a problem's pace.
void PlayFromSolved(std::span<const Move> moves);

}  // namespace tesmar
