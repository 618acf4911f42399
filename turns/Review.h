#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "turns/Game.h"

namespace tesmar {

// One step of a problem's history looked back on: the turn made (none at step 0, the problem as
// it was set), the cube after it and the fewest face turns from there to solved.
struct ReviewStep {
    int number = 0;
    std::optional<Turn> turn = std::nullopt;
    Facelets cube = {};
    int distance = 0;
    // A face turn after which the cube is no nearer solved: it and the turns to win back its
    // ground are lost.
    bool lost = false;
    friend bool operator==(const ReviewStep&, const ReviewStep&) = default;
};

struct Review {
    // Step 0 first, then one for each turn.
    std::vector<ReviewStep> steps;
    int turnsMade = 0;
    // From the problem as it was set.
    int shortest = 0;
    // The face turns made beyond those that brought the cube nearer solved.
    int turnsLost = 0;
    std::optional<int> firstLost = std::nullopt;
    // A shortest solution of the problem as it was set.
    std::vector<Turn> solution = {};
    friend bool operator==(const Review&, const Review&) = default;
};

// The step's turn in standard notation; nothing at step 0.
std::string NotationOf(const ReviewStep& step);

// Every distance comes from the table of every position's distance, made at the first call.
// None where the problem is not a cube's (it always is one that the game set).
std::optional<Review> ReviewOf(const ProblemHistory& history);
// Of the problem being played or just solved; none outside a problem.
std::optional<Review> CurrentReview();

}  // namespace tesmar
