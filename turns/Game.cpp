#include "turns/Game.h"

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

bool IsFaceTurn(Turn turn) { return turn != Turn::X && turn != Turn::Y && turn != Turn::Z; }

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

bool UndoTurn()
{
    played = {false, std::nullopt};
    if (made.empty()) return false;
    const Turn turn = made.back();
    PlayTurn(turn, Direction::Backward);
    made.pop_back();
    takenBack.push_back(turn);
    played = {true, turn};
    Scored(IsFaceTurn(turn) ? -1 : 0, false);
    return true;
}

bool RedoTurn()
{
    played = {false, std::nullopt};
    if (takenBack.empty()) return false;
    const Turn turn = takenBack.back();
    PlayTurn(turn);
    takenBack.pop_back();
    made.push_back(turn);
    played = {true, turn};
    Scored(IsFaceTurn(turn) ? 1 : 0, true);
    return true;
}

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
