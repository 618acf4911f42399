#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "model/Notation.h"
#include "model/Solver.h"
#include "tests/AllPositions.h"

namespace tesmar {
namespace {

std::mt19937 generator(20);

int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); }

// Where the left, bottom and back faces meet: the corner that stays home when the cube faces as
// the solved one does at home.
constexpr std::array HomeCorner{0, 8, 16};

// The few positions nearest to solved are each drawn in turn; of the rest, two draws differ.
TEST(ProblemAtDistance, LiesExactlyThatFarAndReachesEveryPositionThere)
{
    const testing::AllPositions all;
    const std::vector<long>& counts = all.CountAtDistance();
    ASSERT_EQ(static_cast<int>(counts.size()), FarthestDistance + 1);
    for (int distance = 0; distance <= FarthestDistance; ++distance) {
        const long count = counts[distance];
        // Enough draws to find every one of a few positions, and to tell two of many apart.
        const long draws = count <= 100 ? 40 * count : 8;
        std::set<Facelets> drawn;
        for (long i = 0; i < draws; ++i) {
            const Facelets state = PositionAtDistance(distance, Uniform);
            ASSERT_EQ(all.DistanceOf(state), distance) << ::testing::PrintToString(state);
            for (const int position : HomeCorner) ASSERT_EQ(state[position], position) << distance;
            drawn.insert(state);
        }
        if (count <= 100)
            EXPECT_EQ(static_cast<long>(drawn.size()), count) << distance;
        else
            EXPECT_GT(drawn.size(), 1u) << distance;
    }
}

TEST(ProblemAtDistance, NoneOutsideTheDistancesThereAre)
{
    for (const int distance : {-1, FarthestDistance + 1})
        EXPECT_THROW(PositionAtDistance(distance, Uniform), std::invalid_argument) << distance;
}

// Over the farthest positions and a sample of all, each facing a random way.
TEST(ShortestSolution, SolvesInExactlyTheDistance)
{
    const testing::AllPositions all;
    std::vector<testing::AllPositions::Found> checked = all.Deepest();
    for (std::size_t i = 0; i < all.Sample().size(); i += 16) checked.push_back(all.Sample()[i]);
    for (const auto& [state, distance] : checked) {
        const std::optional<std::vector<Turn>> solution = ShortestSolution(state);
        ASSERT_TRUE(solution) << ::testing::PrintToString(state);
        ASSERT_EQ(static_cast<int>(solution->size()), distance) << ::testing::PrintToString(state);
        ASSERT_TRUE(std::ranges::all_of(*solution, IsFaceTurn));
        Facelets solved = state;
        for (const Turn turn : *solution) solved = Moved(solved, TableOf(turn));
        ASSERT_TRUE(IsSolvedUpToOrientation(solved)) << ::testing::PrintToString(state);
    }
}

TEST(ShortestSolution, NoneForFaceletsNoCubeCanShow)
{
    Facelets twisted = SolvedState;
    std::rotate(twisted.begin(), twisted.begin() + 1, twisted.begin() + 2);
    EXPECT_EQ(ShortestSolution(twisted), std::nullopt);
    EXPECT_EQ(ScrambleFor(twisted), std::nullopt);
}

// Drawn positions turned to face every way: the scramble, written out and read back, sets the
// very facelets, orientation and all, in as many face turns as the position lies from solved.
TEST(ScrambleFor, SetsExactlyThePositionThroughTheNotation)
{
    for (int distance = 0; distance <= FarthestDistance; ++distance) {
        const Facelets drawn = PositionAtDistance(distance, Uniform);
        for (const TurnTable& orientation : testing::AllOrientations()) {
            const Facelets state = Moved(drawn, orientation);
            const std::optional<std::vector<Move>> scramble = ScrambleFor(state);
            ASSERT_TRUE(scramble) << ::testing::PrintToString(state);
            EXPECT_EQ(std::ranges::count_if(*scramble, [](Move move) { return IsFaceTurn(move.turn); }), distance);
            // Only the solved cube at home takes no move, which the notation cannot write.
            const std::string text = FormatNotation(*scramble);
            const auto parsed = ParseNotation(text);
            const auto* read = std::get_if<std::vector<Move>>(&parsed);
            ASSERT_TRUE(read || (text.empty() && state == SolvedState)) << text;
            EXPECT_EQ(read ? Moved(SolvedState, *read) : SolvedState, state) << text;
        }
        // As drawn, the cube faces home and takes no whole-cube turn to set.
        const std::optional<std::vector<Move>> scramble = ScrambleFor(drawn);
        ASSERT_TRUE(scramble);
        EXPECT_TRUE(std::ranges::all_of(*scramble, [](Move move) { return IsFaceTurn(move.turn); }))
            << FormatNotation(*scramble);
    }
}

}  // namespace
}  // namespace tesmar
