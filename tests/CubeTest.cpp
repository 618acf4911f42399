/*
 * Checks the turn tables both as plain data and by applying them to the global CubeState. That
 * state outlives each test, so every test that applies turns first sets it through ResetState or
 * Mix. Together the tests pin each table's order, the positions it moves and how whole-cube turns
 * relate to face turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/Cube.h"

namespace tesmar {
namespace {

bool IsPermutation(const Facelets& facelets)
{
    Facelets sorted = facelets;
    std::sort(sorted.begin(), sorted.end());
    return sorted == SolvedState;
}

// A state far from the identity, so that tests do not pass by accident on the solved cube.
void Mix()
{
    // Starting from the solved cube makes the mixed state the same on every call, whatever ran
    // before.
    ResetState();
    for (const Turn turn : {Turn::R, Turn::T, Turn::F, Turn::X, Turn::O, Turn::B, Turn::L}) ApplyTurnTable(TableOf(turn));
}

TEST(CubeModel, EveryTableIsAPermutation)
{
    for (const TurnTable& table : TurnTables) EXPECT_TRUE(IsPermutation(table));
}

TEST(CubeModel, ResetGivesTheIdentity)
{
    Mix();
    // Were the mixed state already solved, the check after the reset would prove nothing.
    ASSERT_NE(CubeState, SolvedState);
    ResetState();
    EXPECT_EQ(CubeState, SolvedState);
}

TEST(CubeModel, TurningLeftFromSolvedMovesContentNotPositions)
{
    ResetState();
    ApplyTurnTable(TableOf(Turn::L));
    // The index is a position, the value the facelet now there: facelet 20 has come to position 8.
    // Applying the table in the opposite direction would put 2, not 1, at position 0.
    const Facelets expected{1, 3, 0, 2, 4, 5, 6, 7, 20, 9, 21, 11, 16, 13, 17, 15, 10, 8, 18, 19, 14, 12, 22, 23};
    EXPECT_EQ(CubeState, expected);
}

TEST(CubeModel, FourQuarterTurnsRestoreAnyState)
{
    for (const Turn turn : AllTurns) {
        Mix();
        const Facelets before = CubeState;
        // One, two or three turns must each change the state, which rules out a table that repeats
        // sooner than after four.
        for (int i = 0; i < 3; ++i) {
            ApplyTurnTable(TableOf(turn));
            EXPECT_NE(CubeState, before) << "turn " << static_cast<int>(turn) << " after " << i + 1;
            EXPECT_TRUE(IsPermutation(CubeState));
        }
        ApplyTurnTable(TableOf(turn));
        EXPECT_EQ(CubeState, before) << "turn " << static_cast<int>(turn);
    }
}

TEST(CubeModel, FaceTurnsFixExactlyThePositionsOutsideTheirLayer)
{
    struct Case {
        Turn turn;
        std::set<int> fixed;
    };
    // A face turn leaves the 12 facelets of the other layer in place. A whole-cube turn leaves
    // none, as a face has four facelets and no centre.
    const Case cases[] = {
        {Turn::L, {4, 5, 6, 7, 9, 11, 13, 15, 18, 19, 22, 23}},
        {Turn::R, {0, 1, 2, 3, 8, 10, 12, 14, 16, 17, 20, 21}},
        {Turn::O, {2, 3, 6, 7, 12, 13, 14, 15, 17, 19, 21, 23}},
        {Turn::T, {0, 1, 4, 5, 8, 9, 10, 11, 16, 18, 20, 22}},
        {Turn::B, {1, 3, 5, 7, 10, 11, 14, 15, 20, 21, 22, 23}},
        {Turn::F, {0, 2, 4, 6, 8, 9, 12, 13, 16, 17, 18, 19}},
        {Turn::X, {}},
        {Turn::Y, {}},
        {Turn::Z, {}},
    };
    for (const Case& c : cases) {
        std::set<int> fixed;
        for (int i = 0; i < FaceletCount; ++i)
            if (TableOf(c.turn)[i] == i) fixed.insert(i);
        EXPECT_EQ(fixed, c.fixed) << "turn " << static_cast<int>(c.turn);
    }
}

TEST(CubeModel, WholeCubeTurnIsItsPositiveFaceWithTheOppositeFaceTurnedBack)
{
    struct Case {
        Turn whole;
        Turn positive;
        Turn negative;
    };
    for (const Case& c : {Case{Turn::X, Turn::R, Turn::L}, Case{Turn::Y, Turn::T, Turn::O}, Case{Turn::Z, Turn::F, Turn::B}}) {
        Mix();
        const Facelets start = CubeState;
        ApplyTurnTable(TableOf(c.whole));
        const Facelets whole = CubeState;
        // Both routes must start from the same state.
        CubeState = start;
        ApplyTurnTable(TableOf(c.positive));
        // Three clockwise quarter turns make one anticlockwise, which carries the opposite layer
        // the same way round as the positive face.
        for (int i = 0; i < 3; ++i) ApplyTurnTable(TableOf(c.negative));
        EXPECT_EQ(CubeState, whole) << "turn " << static_cast<int>(c.whole);
    }
}

}  // namespace
}  // namespace tesmar
