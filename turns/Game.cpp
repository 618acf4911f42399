#include "turns/Game.h"

#include <algorithm>
#include <vector>

#include "render/Painters.h"
#include "turns/Turns.h"

namespace tesmar {

namespace {

std::vector<Turn> made;
std::vector<Turn> takenBack;
Score score{.stage = Stage::Free, .turns = 0, .justSolved = false};
Played played{.change = Change::Nothing, .turn = Turn::L};
std::optional<Hint> shownHint;

bool IsFaceTurn(Turn turn) { return std::ranges::find(FaceTurns, turn) != FaceTurns.end(); }

void Scored(int turnsMade, bool mayJustSolve)
{
    const bool solved = IsSolvedUpToOrientation(CubeState);
    score.turns += turnsMade;
    score.justSolved = mayJustSolve && score.stage == Stage::Playing && solved;
    if (score.stage != Stage::Free) score.stage = solved ? Stage::Solved : Stage::Playing;
}

void Forget(Stage stage)
{
    made.clear();
    takenBack.clear();
    played = {.change = Change::WholeCube, .turn = Turn::L};
    score = {.stage = stage, .turns = 0, .justSolved = false};
    Scored(0, false);
}

// Plays the last turn of one history in the direction given and moves it to the other: undo
// takes it back, a redo makes it again and may solve the cube.
bool Replay(std::vector<Turn>& from, std::vector<Turn>& to, Direction direction)
{
    played = {.change = Change::Nothing, .turn = Turn::L};
    if (from.empty()) return false;
    const Turn turn = from.back();
    PlayTurn(turn, direction);
    from.pop_back();
    to.push_back(turn);
    played = {.change = Change::QuarterTurn, .turn = turn};
    const bool forward = direction == Direction::Forward;
    Scored(IsFaceTurn(turn) ? (forward ? 1 : -1) : 0, forward);
    return true;
}

}  // namespace

const Score& CurrentScore() { return score; }

const Played& LastPlayed() { return played; }

const std::optional<Hint>& ShownHint() { return shownHint; }

void PlayerTurn(Turn turn)
{
    shownHint.reset();
    PlayTurn(turn);
    made.push_back(turn);
    takenBack.clear();
    played = {.change = Change::QuarterTurn, .turn = turn};
    Scored(IsFaceTurn(turn) ? 1 : 0, true);
}

bool UndoTurn()
{
    shownHint.reset();
    return Replay(made, takenBack, Direction::Backward);
}

bool RedoTurn()
{
    shownHint.reset();
    return Replay(takenBack, made, Direction::Forward);
}

void AskForHint()
{
    shownHint = FindHint(CubeState);
    played = {.change = Change::Hinted, .turn = Turn::L};
    score.justSolved = false;
}

void NewGame()
{
    shownHint.reset();
    ResetCube();
    Forget(Stage::Free);
}

void NewProblem(void (*scramble)())
{
    shownHint.reset();
    scramble();
    Forget(Stage::Playing);
}

}  // namespace tesmar
