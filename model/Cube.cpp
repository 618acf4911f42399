/*
 * Keeps the one current cube, solved at first, which turns replace.
 */
#include "model/Cube.h"

namespace tesmar {

Facelets CubeState = SolvedState;

void ResetState() { CubeState = SolvedState; }

void ApplyTurnTable(const TurnTable& table) { CubeState = Moved(CubeState, table); }

}  // namespace tesmar
