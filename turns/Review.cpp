/*
 * Builds a problem's review by walking its made turns from the problem's cube onward, each new
 * step taking its cube, count and distance from the step before. The six distances around a cube
 * are looked up once a step and serve twice: for the turns that would have been best, and for
 * where the turn made led. The player's losses are summed on the way, and a replay later reads its
 * pauses from the finished steps.
 */
#include "turns/Review.h"

#include <algorithm>
#include <span>

#include "model/Notation.h"
#include "model/Solver.h"
#include "turns/Game.h"

namespace tesmar {

namespace {

// The distance after each face turn from the cube, in the buttons' order; a cube turned is a cube,
// so each has one.
std::array<int, ButtonFaceTurns.size()> DistancesAround(const Facelets& cube)
{
    std::array<int, ButtonFaceTurns.size()> around{};
    for (std::size_t i = 0; i < ButtonFaceTurns.size(); ++i)
        around[i] = *DistanceOf(Moved(cube, TableOf(ButtonFaceTurns[i])));
    return around;
}

// `distance` is the cube's own, so a neighbour at distance 4 is best from 5. At 0 no neighbour can
// be at -1, and the list stays empty.
std::vector<Turn> BestTurns(const std::array<int, ButtonFaceTurns.size()>& around, int distance)
{
    std::vector<Turn> best;
    for (std::size_t i = 0; i < ButtonFaceTurns.size(); ++i)
        if (around[i] == distance - 1) best.push_back(ButtonFaceTurns[i]);
    return best;
}

}  // namespace

std::string NotationOf(const ReviewStep& step)
{
    return step.turn ? FormatNotation(std::span(&*step.turn, 1)) : std::string();
}

std::optional<Review> ReviewOf(const ProblemHistory& history)
{
    const std::optional<int> start = DistanceOf(history.problem);
    std::optional<std::vector<Turn>> solution = ShortestSolution(history.problem);
    std::optional<std::vector<Move>> scramble = ScrambleFor(history.problem);
    // Past this check the problem is known to be a cube, which DistancesAround relies on when it
    // reads its distances unchecked.
    if (!start || !solution || !scramble) return std::nullopt;
    Review review{.steps = {{.cube = history.problem,
                             .distance = *start,
                             .bestTurns = BestTurns(DistancesAround(history.problem), *start)}},
                  .shortest = *start,
                  .solution = std::move(*solution),
                  .scramble = std::move(*scramble)};
    review.steps.reserve(history.turns.size() + 1);
    for (const MadeTurn& made : history.turns) {
        const ReviewStep& before = review.steps.back();
        const auto around = DistancesAround(before.cube);
        // As it stands here the step is right for a whole-cube turn, which keeps count and
        // distance; only a face turn changes them below.
        ReviewStep step{.number = before.number + 1,
                        .count = before.count,
                        .turn = made.turn,
                        .maker = made.maker,
                        .begun = made.begun,
                        .ended = made.ended,
                        .cube = Moved(before.cube, TableOf(made.turn)),
                        .distance = before.distance,
                        .bestTurns = BestTurns(around, before.distance)};
        if (IsFaceTurn(made.turn)) {
            ++step.count;
            step.distance = around[static_cast<std::size_t>(std::ranges::find(ButtonFaceTurns, made.turn) -
                                                            ButtonFaceTurns.begin())];
            step.lost = step.distance >= before.distance;
            ++review.turnsMade;
            if (made.maker == Maker::Player) {
                // From distance 5, a turn to 4 adds 0, one to 5 adds 1 and one to 6 adds 2.
                ++review.playersTurns;
                // A turn one nearer loses nothing; one k farther loses itself and the k that win its ground back.
                review.turnsLost += 1 + step.distance - before.distance;
                // The count includes the program's face turns, so it can be higher than
                // playersTurns.
                if (step.lost && !review.firstLost) review.firstLost = step.count;
            }
        }
        review.steps.push_back(step);
    }
    return review;
}

std::optional<Review> CurrentReview(const Game& game)
{
    const std::optional<ProblemHistory> history = game.CurrentHistory();
    if (!history) return std::nullopt;
    return ReviewOf(*history);
}

std::int64_t ReplayPause(const Review& review, int step)
{
    // Steps run from 1 to the last; at() throws for 0, which has no step before it.
    const ReviewStep& before = review.steps.at(static_cast<std::size_t>(step - 1));
    const ReviewStep& at = review.steps.at(static_cast<std::size_t>(step));
    if (!before.ended || !at.begun) return 0;
    // A gap of 0.3 s is kept, 2.5 s becomes 1 s, and a negative one becomes 0.
    return std::clamp(*at.begun - *before.ended, std::int64_t{0}, LongestReplayPause);
}

}  // namespace tesmar
