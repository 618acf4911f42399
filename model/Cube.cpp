#include "model/Cube.h"

namespace tesmar {

Facelets CubeState = SolvedState;

void ResetState() { CubeState = SolvedState; }

void ApplyTurnTable(const TurnTable& table)
{
    // Scatter from a snapshot, so no write can clobber a facelet not yet moved.
    const Facelets snapshot = CubeState;
    for (int i = 0; i < FaceletCount; ++i) CubeState[table[i]] = snapshot[i];
}

}  // namespace tesmar
