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

}  // namespace tesmar::testing
