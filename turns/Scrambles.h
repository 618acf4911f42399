#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "model/Cube.h"
#include "turns/Turns.h"

namespace tesmar {

// Uniform random numbers from a generator of their own, seeded from the clock unless a test
// gives the seed.
class Random {
public:
    Random();
    explicit Random(std::uint32_t seed);

    // Uniform over 0 … n−1; n must be at least 1.
    int operator()(int n);

private:
    std::mt19937 generator_;
};

// Twists three top corners in place (12 face turns); a kind outside 0 … 3 plays nothing.
void TwistMacro(int kind, const FrameShown& shown = {});
// Swaps two neighbouring top corners (15 face turns); a kind outside 0 … 3 plays nothing.
void SwapMacro(int kind, const FrameShown& shown = {});

// Each level is one quick run of face turns that never leaves the cube solved, whichever way it
// faces: random numbers that would are drawn afresh before anything is shown. None of them
// changes the cube: what it sets in motion is the game's to play.

// 100 random face turns from the position given.
Motion ScrambleHard(Random& random, const Facelets& from);
// From the solved cube: the bottom layer stays solved.
Motion ScrambleMedium(Random& random);
// From the solved cube: the bottom layer stays solved and every top piece in its place.
Motion ScrambleEasy(Random& random);

// From the solved cube, the moves one after another at a problem's pace.
Motion QuickRunFromSolved(std::span<const Move> moves);

}  // namespace tesmar
