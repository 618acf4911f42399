#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "model/Solver.h"
#include "tests/AllPositions.h"
#include "tests/SolvedTurned.h"

namespace tesmar {
namespace {

using testing::Turned;

// The solved cube in each of its 24 orientations.
std::vector<Facelets> SolvedOrientations()
{
    std::vector<Facelets> found;
    for (const TurnTable& orientation : testing::AllOrientations()) found.push_back(Moved(SolvedState, orientation));
    return found;
}

TEST(SolvedUpToOrientation, HoldsForTheSolvedCubeFacingAnyWay)
{
    const std::vector<Facelets> orientations = SolvedOrientations();
    ASSERT_EQ(orientations.size(), 24u);
    for (const Facelets& state : orientations) EXPECT_TRUE(IsSolvedUpToOrientation(state));
}

TEST(SolvedUpToOrientation, TellsTurnsThatEndSolvedFromThoseThatDoNot)
{
    struct Case {
        std::initializer_list<Turn> turns;
        bool solved;
    };
    const Case cases[] = {
        // A face and the opposite face turned back make a whole-cube turn.
        {{Turn::R, Turn::L, Turn::L, Turn::L}, true},
        {{Turn::T, Turn::O, Turn::O, Turn::O}, true},
        {{Turn::F, Turn::B, Turn::B, Turn::B}, true},
        {{Turn::F, Turn::F, Turn::F, Turn::F}, true},
        {{Turn::L}, false},
        {{Turn::R}, false},
        {{Turn::O}, false},
        {{Turn::T}, false},
        {{Turn::B}, false},
        {{Turn::F}, false},
        {{Turn::R, Turn::R}, false},
        {{Turn::R, Turn::L}, false},
        // Twists two corners and swaps two others, each left in its own layer.
        {{Turn::R, Turn::T, Turn::R, Turn::R, Turn::R, Turn::T, Turn::T, Turn::T}, false},
    };
    for (const Facelets& orientation : SolvedOrientations())
        for (const Case& c : cases) {
            const Facelets state = Turned(orientation, c.turns);
            EXPECT_EQ(IsSolvedUpToOrientation(state), c.solved) << ::testing::PrintToString(state);
        }
}

TEST(Hint, SolvedCubeNeedsNoTurn)
{
    for (const Facelets& state : SolvedOrientations()) EXPECT_EQ(FindHint(state), Hint{});
}

// Only clockwise turns count, so one turn takes three to undo, whichever way the cube faces.
TEST(Hint, OneTurnFromSolvedTakesThreeToUndo)
{
    for (const Facelets& orientation : SolvedOrientations())
        for (const Turn turn : FaceTurns) {
            Facelets state = Turned(orientation, {turn});
            for (int left = 3; left > 0; --left) {
                const std::optional<Hint> hint = FindHint(state);
                ASSERT_TRUE(hint && hint->firstTurn);
                ASSERT_EQ(hint->turnsLeft, left);
                state = Turned(state, {*hint->firstTurn});
            }
            EXPECT_TRUE(IsSolvedUpToOrientation(state));
        }
}

TEST(Hint, NoneForFaceletsNoCubeCanShow)
{
    const Facelets scrambled = Turned(SolvedState, {Turn::R, Turn::T, Turn::Y, Turn::F, Turn::O, Turn::T, Turn::L});
    ASSERT_TRUE(FindHint(scrambled));
    // Positions 7, 15 and 23 are the right, top and front facelets of one corner.
    const auto cycled = [](Facelets state) {
        std::swap(state[7], state[15]);
        std::swap(state[15], state[23]);
        return state;
    };
    const auto swapped = [](Facelets state, int a, int b) {
        std::swap(state[a], state[b]);
        return state;
    };
    const auto setTo = [](Facelets state, int position, std::uint8_t identity) {
        state[position] = identity;
        return state;
    };
    const int positionOf0 = static_cast<int>(std::find(scrambled.begin(), scrambled.end(), 0) - scrambled.begin());
    const std::pair<const char*, Facelets> cases[] = {
        {"one corner twisted in place", cycled(scrambled)},
        {"one corner mirrored", swapped(scrambled, 7, 15)},
        {"facelets of two corners swapped", swapped(scrambled, 0, 7)},
        {"a facelet twice", setTo(scrambled, 5, scrambled[4])},
        {"no facelet 0", setTo(scrambled, positionOf0, 24)},
        {"an identity past the last", setTo(scrambled, 9, 200)},
    };
    for (const auto& [what, state] : cases) EXPECT_EQ(FindHint(state), std::nullopt) << what;
}

// Every position's distance from the independent search: the hint names it, and its turn takes
// the cube one nearer; over the deepest positions and a random sample of the rest.
TEST(Hint, IsTheFirstTurnOfAShortestSolution)
{
    const testing::AllPositions all;
    const std::vector<long>& counts = all.CountAtDistance();
    for (std::size_t distance = 0; distance < counts.size(); ++distance)
        std::printf("%2zu turns: %7ld positions\n", distance, counts[distance]);
    ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), 0L), 3'674'160);

    // Nearest first, so that a search gone wrong shows on a position it can still finish.
    std::vector<testing::AllPositions::Found> checked = all.Sample();
    ASSERT_GE(checked.size(), 100'000u);
    ASSERT_EQ(all.Deepest().size(), static_cast<std::size_t>(counts.back()));
    checked.insert(checked.end(), all.Deepest().begin(), all.Deepest().end());
    std::printf("%zu positions checked, %zu of them the deepest\n", checked.size(), all.Deepest().size());
    for (const auto& [state, distance] : checked) {
        const std::optional<Hint> hint = FindHint(state);
        ASSERT_TRUE(hint) << ::testing::PrintToString(state);
        ASSERT_EQ(hint->turnsLeft, distance) << ::testing::PrintToString(state);
        ASSERT_EQ(IsSolvedUpToOrientation(state), distance == 0) << ::testing::PrintToString(state);
        if (distance == 0) {
            ASSERT_EQ(hint->firstTurn, std::nullopt);
            continue;
        }
        ASSERT_TRUE(hint->firstTurn && std::ranges::count(FaceTurns, *hint->firstTurn) == 1)
            << ::testing::PrintToString(state);
        ASSERT_EQ(all.DistanceOf(Turned(state, {*hint->firstTurn})), distance - 1) << ::testing::PrintToString(state);
    }
}

}  // namespace
}  // namespace tesmar
