#include "turns/Game.h"

#include <algorithm>
#include <vector>

#include "model/Solver.h"
#include "render/Painters.h"
#include "turns/Turns.h"

namespace tesmar {

namespace {

std::vector<Turn> made;
std::vector<Turn> takenBack;
Score score{false, 0, true, false};
Played played{false, std::nullopt};

bool IsFaceTurn(Turn turn) { return std::ranges::find(FaceTurns, turn) != FaceTurns.end(); }

void Scored(int turnsMade, bool mayJustSolve)
{
    const bool solved = IsSolvedUpToOrientation(CubeState);
    score.turns += turnsMade;
    score.justSolved = mayJustSolve && score.counting && solved && !score.solved;
    score.solved = solved;
}

void Forget(bool counting)
{
    made.clear();
    takenBack.clear();
    played = {true, std::nullopt};
    score = {counting, 0, false, false};
    Scored(0, false);
}

// Plays the last turn of one history in the direction given and moves it to the other: undo
// takes it back, a redo makes it again and may solve the cube.
bool Replay(std::vector<Turn>& from, std::vector<Turn>& to, Direction direction)
{
    played = {false, std::nullopt};
    if (from.empty()) return false;
    const Turn turn = from.back();
    PlayTurn(turn, direction);
    from.pop_back();
    to.push_back(turn);
    played = {true, turn};
    const bool forward = direction == Direction::Forward;
    Scored(IsFaceTurn(turn) ? (forward ? 1 : -1) : 0, forward);
    return true;
}

}  // namespace

const Score& CurrentScore() { return score; }

const Played& LastPlayed() { return played; }

void PlayerTurn(Turn turn)
{
    PlayTurn(turn);
    made.push_back(turn);
    takenBack.clear();
    played = {true, turn};
    Scored(IsFaceTurn(turn) ? 1 : 0, true);
}

bool UndoTurn() { return Replay(made, takenBack, Direction::Backward); }

bool RedoTurn() { return Replay(takenBack, made, Direction::Forward); }

void NewGame()
{
    ResetCube();
    Forget(false);
}

void NewProblem(void (*scramble)())
{
    scramble();
    Forget(true);
}

}  // namespace tesmar
