#pragma once

#include <initializer_list>

#include "model/Cube.h"

namespace tesmar::testing {

// The state these turns take the cube from.
inline Facelets Turned(const Facelets& from, std::initializer_list<Turn> turns)
{
    Facelets state = from;
    for (const Turn turn : turns) state = Moved(state, TableOf(turn));
    return state;
}

inline Facelets SolvedAfter(std::initializer_list<Turn> turns) { return Turned(SolvedState, turns); }
inline Facelets SolvedTurned(Turn turn) { return SolvedAfter({turn}); }

// Face turns from solved after which every face shows four different colours, so that a
// facelet painted in a neighbour's colour or place shows.
inline const Facelets Scrambled =
    SolvedAfter({Turn::F, Turn::L, Turn::T, Turn::R, Turn::O, Turn::L, Turn::T, Turn::F, Turn::R, Turn::T});

}  // namespace tesmar::testing
