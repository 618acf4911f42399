#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "turns/GameFacts.h"

namespace tesmar {

class Game;

// The face turns in the order the buttons show them, the order a step's best turns are told in.
inline constexpr std::array ButtonFaceTurns{Turn::R, Turn::T, Turn::F, Turn::L, Turn::O, Turn::B};

// One step of a problem's history looked back on: the turn made (none at step 0, the problem as
// it was set), who made it and when, the cube after it and the fewest face turns from there to
// solved.
struct ReviewStep {
    // The row: 0 for the problem as set, then one for each turn.
    int number = 0;
    // The face turns made up to this step, as the game counts them: a whole-cube turn adds none.
    int count = 0;
    std::optional<Turn> turn = std::nullopt;
    Maker maker = Maker::Player;
    // When the turn began and ended on the problem's clock, as the game kept them; none at step 0
    // and before the clock started.
    std::optional<std::int64_t> begun = std::nullopt;
    std::optional<std::int64_t> ended = std::nullopt;
    Facelets cube = {};
    int distance = 0;
    // The face turns that would have brought the cube before this step one nearer solved, at step 0
    // the problem itself: every turn that begins a shortest solution from there, in the buttons'
    // order. None from a solved cube.
    std::vector<Turn> bestTurns = {};
    // A face turn that is none of them, after which the cube is no nearer solved: it and the turns
    // to win back its ground are lost. A whole-cube turn is free, never lost nor best.
    bool lost = false;
    friend bool operator==(const ReviewStep&, const ReviewStep&) = default;
};

struct Review {
    // Step 0 first, then one for each turn.
    std::vector<ReviewStep> steps;
    // The face turns made, and those of them the player made rather than the program.
    int turnsMade = 0;
    int playersTurns = 0;
    // From the problem as it was set.
    int shortest = 0;
    // The player's face turns beyond those that brought the cube nearer solved; the program's turns
    // are never lost.
    int turnsLost = 0;
    // The count at the first of the player's face turns that lost any.
    std::optional<int> firstLost = std::nullopt;
    // A shortest solution of the problem as it was set.
    std::vector<Turn> solution = {};
    // Moves that set the problem as it was set from the solved cube, the very ones the game copies.
    std::vector<Move> scramble = {};
    friend bool operator==(const Review&, const Review&) = default;
};

// The step's turn in standard notation; nothing at step 0.
std::string NotationOf(const ReviewStep& step);

// Every distance comes from the table of every position's distance, made at the first call.
// None where the problem is not a cube's (it always is one that the game set).
std::optional<Review> ReviewOf(const ProblemHistory& history);
// Of the problem the game is playing or has just solved; none outside a problem.
std::optional<Review> CurrentReview(const Game& game);

// A replay waits at most this long between two turns, in nanoseconds.
inline constexpr std::int64_t LongestReplayPause = 1'000'000'000;
// How long a replay waits before the step's turn: as long as the turn before it had ended before
// it began, up to LongestReplayPause; not at all where the clock timed neither.
std::int64_t ReplayPause(const Review& review, int step);

}  // namespace tesmar
