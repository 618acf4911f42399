#pragma once

#include <cstdint>
#include <optional>

#include "model/Cube.h"
#include "model/Solver.h"

namespace tesmar {

// The player's game: the turns made since the last reset or problem, which can be taken back
// and made again without limit; and, after a problem, how many face turns they come to and
// whether the cube is solved. Whole-cube turns are kept too, but count for nothing.
enum class Stage : std::uint8_t {
    // No problem has been set since the last reset.
    Free,
    // A problem is set and its cube not solved.
    Playing,
    // Every face of the problem's cube is one colour, whichever way the cube faces.
    Solved,
};

struct Score {
    Stage stage;
    // Face turns made and not taken back.
    int turns;
    // The operation just played was a turn or a redo that solved the cube of a problem.
    bool justSolved;
    friend bool operator==(const Score&, const Score&) = default;
};
const Score& CurrentScore();

// What the operation just played did, to be told to the player.
enum class Change : std::uint8_t {
    // Nothing: there was nothing to take back or make again.
    Nothing,
    // The quarter turn in Played::turn moved, made, taken back or made again.
    QuarterTurn,
    // The whole cube set afresh: a reset or a problem.
    WholeCube,
    // A hint was looked for; the cube did not change.
    Hinted,
};

struct Played {
    Change change;
    // The quarter turn, when the change is one.
    Turn turn;
    friend bool operator==(const Played&, const Played&) = default;
};
const Played& LastPlayed();

// The hint asked for since the last operation, until the next; none when not asked for.
const std::optional<Hint>& ShownHint();

// Plays the turn and keeps it; what could be made again is forgotten.
void PlayerTurn(Turn turn);
// Plays the last turn kept backwards, or the last taken back forwards again; does nothing and
// says false when there is none.
bool UndoTurn();
bool RedoTurn();
// Looks for the fewest face turns left and the turn that begins them, without changing the cube.
void AskForHint();

// Back to the solved cube, with nothing kept and nothing counted.
void NewGame();
// Sets a problem with the scramble, with nothing kept and the count at 0.
void NewProblem(void (*scramble)());

}  // namespace tesmar
