#pragma once

#include <initializer_list>

#include "model/Cube.h"

namespace tesmar::testing {

// The state these turns take the solved cube to, leaving the cube as it is.
inline Facelets SolvedAfter(std::initializer_list<Turn> turns)
{
    const Facelets saved = CubeState;
    CubeState = SolvedState;
    for (const Turn turn : turns) ApplyTurnTable(TableOf(turn));
    const Facelets turned = CubeState;
    CubeState = saved;
    return turned;
}

inline Facelets SolvedTurned(Turn turn) { return SolvedAfter({turn}); }

}  // namespace tesmar::testing
