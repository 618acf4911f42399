#include "turns/Review.h"

#include <span>

#include "model/Notation.h"
#include "model/Solver.h"

namespace tesmar {

std::string NotationOf(const ReviewStep& step)
{
    return step.turn ? FormatNotation(std::span(&*step.turn, 1)) : std::string();
}

std::optional<Review> ReviewOf(const ProblemHistory& history)
{
    const std::optional<int> start = DistanceOf(history.problem);
    std::optional<std::vector<Turn>> solution = ShortestSolution(history.problem);
    if (!start || !solution) return std::nullopt;
    Review review{.steps = {{.number = 0, .cube = history.problem, .distance = *start}},
                  .shortest = *start,
                  .solution = std::move(*solution)};
    review.steps.reserve(history.turns.size() + 1);
    for (const Turn turn : history.turns) {
        const ReviewStep& before = review.steps.back();
        ReviewStep step{.number = before.number + 1, .turn = turn, .cube = Moved(before.cube, TableOf(turn))};
        step.distance = *DistanceOf(step.cube);  // a cube turned is a cube
        if (IsFaceTurn(turn)) {
            ++review.turnsMade;
            step.lost = step.distance >= before.distance;
            if (step.lost && !review.firstLost) review.firstLost = step.number;
        }
        review.steps.push_back(step);
    }
    review.turnsLost = review.turnsMade - (review.shortest - review.steps.back().distance);
    return review;
}

std::optional<Review> CurrentReview()
{
    const std::optional<ProblemHistory> history = CurrentHistory();
    if (!history) return std::nullopt;
    return ReviewOf(*history);
}

}  // namespace tesmar
