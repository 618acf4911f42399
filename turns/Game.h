#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/Cube.h"
#include "model/Solver.h"

namespace tesmar {

enum class Level : std::uint8_t { Easy, Medium, Hard };
inline constexpr int LevelCount = 3;

// The player's game. Every turn, reset and problem is a step of one history, which can be
// taken back and made again without limit; after a problem its face turns are counted and
// timed, and the solved cube is noticed. Whole-cube turns are kept too, but count for nothing.
enum class Stage : std::uint8_t {
    // No problem has been set since the last reset.
    Free,
    // A problem's scramble is being played.
    Setting,
    // A problem is set and its cube not solved.
    Playing,
    // Every face of the problem's cube is one colour, whichever way the cube faces.
    Solved,
};

struct Score {
    Stage stage = Stage::Free;
    // The problem's, unless the stage is Free.
    Level level = Level::Easy;
    // Face turns made and not taken back.
    int turns = 0;
    // The fewest face turns that solved the problem as it was set.
    int shortest = 0;
    // The operation just played was a turn or a redo that solved the problem's cube.
    bool justSolved = false;
    // Outside a problem, the operation just played brought the cube back to solved.
    bool solvedFreely = false;
    // The solved problem's count, or its time, is the best of its level so far in this run.
    bool bestTurns = false;
    bool bestTime = false;
    friend bool operator==(const Score&, const Score&) = default;
};
const Score& CurrentScore();

// The problem's time: from its first face turn until the turn that solves it.
struct Timing {
    bool started = false;
    bool running = false;
    // Nanoseconds on the clock so far.
    std::int64_t elapsed = 0;
    friend bool operator==(const Timing&, const Timing&) = default;
};
Timing CurrentTiming();

// The best count and the best time of solved problems of each level, since the program started.
struct Best {
    std::optional<int> turns = std::nullopt;
    std::optional<std::int64_t> time = std::nullopt;
    friend bool operator==(const Best&, const Best&) = default;
};
const Best& BestOf(Level level);

// What the operation just played did, to be told to the player.
enum class Change : std::uint8_t {
    // Nothing: there was nothing to take back or make again.
    Nothing,
    // The quarter turn in Played::turn moved, made, taken back or made again.
    QuarterTurn,
    // The whole cube set afresh: a reset or a problem, made, taken back or made again.
    WholeCube,
    // A hint was looked for; the cube did not change.
    Hinted,
};

struct Played {
    Change change = Change::Nothing;
    // The quarter turn, when the change is one.
    Turn turn = Turn::L;
    friend bool operator==(const Played&, const Played&) = default;
};
const Played& LastPlayed();

// The hint asked for since the last operation, until the next; none when not asked for.
const std::optional<Hint>& ShownHint();

// Whether there is a step to take back, or one taken back to make again.
bool CanUndo();
bool CanRedo();

// Plays the turn and keeps it; what could be made again is forgotten.
void PlayerTurn(Turn turn);
// Takes back the last step, or makes again the last taken back: a turn plays backwards or
// forwards; a reset or a problem puts the cube, the count and the time back as they were after
// it or before it, without playing its scramble. Does nothing and says false when there is none.
bool UndoTurn();
bool RedoTurn();
// Looks for the fewest face turns left and the turn that begins them, without changing the cube.
void AskForHint();

// Back to the solved cube, with nothing counted.
void NewGame();
// Sets a problem of the level with the scramble, the count at 0 and the clock not yet started.
void NewProblem(Level level, void (*scramble)());
// Forgets the whole history and the best results, as at start-up, with the solved cube drawn.
void StartGame();

// Nanoseconds on a steady clock; tests set their own, and none for the steady clock again.
void SetGameClock(std::function<std::int64_t()> clock);

}  // namespace tesmar
