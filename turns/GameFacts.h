#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "model/Notation.h"
#include "model/Solver.h"

// What the player's game (turns/Game.h) tells of itself, as facts for the window to put into
// words.
namespace tesmar {

// The problems' kinds: the three scrambles, a position at a given distance from solved, and one
// set from a scramble the player gives in standard notation.
enum class Level : std::uint8_t { Easy, Medium, Hard, Distance, Given };
inline constexpr int ScrambledLevels = 3;

// Where a game stands.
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

// The problem's time: from its first face turn until the turn that solves it.
struct Timing {
    bool started = false;
    bool running = false;
    // Nanoseconds on the clock so far.
    std::int64_t elapsed = 0;
    friend bool operator==(const Timing&, const Timing&) = default;
};

// The best count and the best time of solved problems of each level, since the program started.
struct Best {
    std::optional<int> turns = std::nullopt;
    std::optional<std::int64_t> time = std::nullopt;
    friend bool operator==(const Best&, const Best&) = default;
};

// What an operation did, as each of the game's operations says, to be told to the player.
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

}  // namespace tesmar
