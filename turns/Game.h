#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Cube.h"
#include "model/Notation.h"
#include "model/Solver.h"
#include "render/Letters.h"

namespace tesmar {

// The problems' kinds: the three scrambles, a position at a given distance from solved, and one
// set from a scramble the player gives in standard notation.
enum class Level : std::uint8_t { Easy, Medium, Hard, Distance, Given };
inline constexpr int ScrambledLevels = 3;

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
    // The problem's, unless the stage is Free; and for a problem at a distance, the distance.
    Level level = Level::Easy;
    int distance = 0;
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
    // The program solved the cube for the player, in this many face turns: no result of theirs.
    bool solvedForPlayer = false;
    int solutionTurns = 0;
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
// A problem at a distance keeps the best of that distance.
const Best& BestOf(Level level, int distance = 0);

// What an operation did, as each operation below says, to be told to the player.
enum class Change : std::uint8_t {
    // Nothing: there was nothing to take back or make again.
    Nothing,
    // The quarter turn in Played::turn moved, made, taken back or made again.
    QuarterTurn,
    // The whole cube set afresh: a reset or a problem, made, taken back or made again.
    WholeCube,
    // A hint was looked for; the cube did not change.
    Hinted,
    // A scramble given in notation was refused; nothing changed.
    Refused,
    // Notation was made for the clipboard; the cube did not change.
    Copied,
    // The letters on the facelets were switched on or off.
    Lettered,
};

struct Played {
    Change change = Change::Nothing;
    // The quarter turn, when the change is one.
    Turn turn = Turn::L;
    friend bool operator==(const Played&, const Played&) = default;
};

// What an operation tells of the game, before what it did to the cube: a problem
// set and ready (or put back), the cube solved (a problem, by the player or by the program for
// them), the cube solved again outside a problem, or a scramble given refused.
enum class News : std::uint8_t { None, ProblemSet, Solved, SolvedAgain, Refused };
News NewsOf(const Played& played, const Score& score);

// Notation made for the clipboard, and whether it is the problem (or else the turns made).
struct Copy {
    std::string notation;
    bool problem = false;
    friend bool operator==(const Copy&, const Copy&) = default;
};

// What the player is told of the game, as facts for the window to put into words: the
// problem's count, time and hint, and its result. The hint asked for and the scramble refused
// by the last operation stand until the next; the notation copied, until the next copy.
struct GameView {
    Score score = {};
    Timing timing = {};
    // Of the problem's level.
    Best best = {};
    std::optional<Hint> hint = std::nullopt;
    std::optional<NotationError> refusal = std::nullopt;
    Copy copy = {};
    friend bool operator==(const GameView&, const GameView&) = default;
};
GameView CurrentGame();

// Whether there is a step to take back, or one taken back to make again.
bool CanUndo();
bool CanRedo();

// Plays the turn and keeps it; what could be made again is forgotten.
Played PlayerTurn(Turn turn);
// Takes back the last step, or makes again the last taken back: a turn plays backwards or
// forwards; a reset or a problem puts the cube, the count and the time back as they were after
// it or before it, without playing its scramble. Does nothing when there is none.
Played UndoTurn();
Played RedoTurn();
// Looks for the fewest face turns left and the turn that begins them, without changing the cube.
Played AskForHint();

// Plays a shortest solution to the end, each turn animated in full; a problem solved so is the
// program's, not the player's. Does nothing on a solved cube.
Played SolveForPlayer();

// Letters on the facelets, from the set given, switched on if they were off and off if on; the
// cube is drawn again with them or without.
Played SwitchLetters(FaceLetters letters);

// Back to the solved cube, with nothing counted.
Played NewGame();
// Sets a problem of the level with the scramble, the count at 0 and the clock not yet started.
Played NewProblem(Level level, const std::function<void()>& scramble, int distance = 0);
// Sets a problem drawn at random among all the positions so far from solved.
Played NewProblemAtDistance(int distance);
// Sets the problem the scramble, in standard notation, makes from the solved cube; refuses,
// changing nothing, a text that is not such a scramble.
Played NewProblemFrom(std::string_view notation);

// Who made a turn: the player, or the program solving the cube for them.
enum class Maker : std::uint8_t { Player, Program };

// A turn kept in the history, with who made it and when, on the problem's clock in nanoseconds:
// when it began and when it ended, the last time it was made. A turn made before the clock
// started (a whole-cube turn before the first face turn, any turn outside a problem) has no time.
struct MadeTurn {
    Turn turn = Turn::L;
    Maker maker = Maker::Player;
    std::optional<std::int64_t> begun = std::nullopt;
    std::optional<std::int64_t> ended = std::nullopt;
    friend bool operator==(const MadeTurn&, const MadeTurn&) = default;
};

// The problem as it was set and the turns made since, not taken back, in order; none outside a
// problem.
struct ProblemHistory {
    Facelets problem;
    std::vector<MadeTurn> turns;
    friend bool operator==(const ProblemHistory&, const ProblemHistory&) = default;
};
std::optional<ProblemHistory> CurrentHistory();

// Standard notation of the turns made since the last problem or reset, and of a scramble that
// sets the problem as it was set: the whole-cube turns to how it faces and its shortest solution
// backwards. The problem's is none outside a problem.
std::string TurnsMade();
std::optional<std::string> ProblemScramble();
// The problem's is nothing outside a problem.
Played CopyTurns();
Played CopyProblem();
// Forgets the whole history and the best results, as at start-up, with the solved cube drawn.
void StartGame();

// Nanoseconds on a steady clock; tests set their own, and none for the steady clock again.
void SetGameClock(std::function<std::int64_t()> clock);

}  // namespace tesmar
