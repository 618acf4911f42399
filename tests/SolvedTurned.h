#pragma once

#include "model/Cube.h"

namespace tesmar::testing {

// The state one turn takes the solved cube to, leaving the cube as it is.
inline Facelets SolvedTurned(Turn turn)
{
    const Facelets saved = CubeState;
    CubeState = SolvedState;
    ApplyTurnTable(TableOf(turn));
    const Facelets turned = CubeState;
    CubeState = saved;
    return turned;
}

}  // namespace tesmar::testing
