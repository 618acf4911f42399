#pragma once

#include <optional>

#include "model/Cube.h"

namespace tesmar {

// The player's game: the turns made since the last reset or problem, which can be taken back
// and made again without limit; and, after a problem, how many face turns they come to and
// whether the cube is solved. Whole-cube turns are kept too, but count for nothing.
struct Score {
    // A problem has been set since the last reset.
    bool counting;
    // Face turns made and not taken back.
    int turns;
    // Every face one colour, whichever way the cube faces.
    bool solved;
    // The operation just played was a turn or a redo that solved the cube of a problem.
    bool justSolved;
    friend bool operator==(const Score&, const Score&) = default;
};
const Score& CurrentScore();

// What the operation just played did, to be told to the player: the quarter turn it moved,
// made, taken back or made again, or else the whole cube set afresh; nothing at all when
// there was nothing to take back or make again.
struct Played {
    bool anything;
    std::optional<Turn> turn;
};
const Played& LastPlayed();

// Plays the turn and keeps it; what could be made again is forgotten.
void PlayerTurn(Turn turn);
// Plays the last turn kept backwards, or the last taken back forwards again; does nothing and
// says false when there is none.
bool UndoTurn();
bool RedoTurn();

// Back to the solved cube, with nothing kept and nothing counted.
void NewGame();
// Sets a problem with the scramble, with nothing kept and the count at 0.
void NewProblem(void (*scramble)());

}  // namespace tesmar
