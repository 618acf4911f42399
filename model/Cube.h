#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tesmar {

// Facelet positions and identities are both 0 … 23; face f holds 4f … 4f+3.
inline constexpr int FaceletCount = 24;

using Facelets = std::array<std::uint8_t, FaceletCount>;

// The facelet at position i moves to position table[i].
using TurnTable = Facelets;

// The nine quarter turns, in the order their tables are stored.
enum class Turn : std::uint8_t { L, R, X, O, T, Y, B, F, Z };

inline constexpr std::array<TurnTable, 9> TurnTables{{
    {2, 0, 3, 1, 4, 5, 6, 7, 17, 9, 16, 11, 21, 13, 20, 15, 12, 14, 18, 19, 8, 10, 22, 23},
    {0, 1, 2, 3, 5, 7, 4, 6, 8, 22, 10, 23, 12, 18, 14, 19, 16, 17, 11, 9, 20, 21, 15, 13},
    {1, 3, 0, 2, 5, 7, 4, 6, 20, 22, 21, 23, 16, 18, 17, 19, 10, 8, 11, 9, 14, 12, 15, 13},
    {20, 22, 2, 3, 16, 18, 6, 7, 10, 8, 11, 9, 12, 13, 14, 15, 1, 17, 0, 19, 5, 21, 4, 23},
    {0, 1, 19, 17, 4, 5, 23, 21, 8, 9, 10, 11, 13, 15, 12, 14, 16, 6, 18, 7, 20, 2, 22, 3},
    {18, 16, 19, 17, 22, 20, 23, 21, 9, 11, 8, 10, 13, 15, 12, 14, 4, 6, 5, 7, 0, 2, 1, 3},
    {9, 1, 8, 3, 13, 5, 12, 7, 4, 6, 10, 11, 0, 2, 14, 15, 18, 16, 19, 17, 20, 21, 22, 23},
    {0, 14, 2, 15, 4, 10, 6, 11, 8, 9, 3, 1, 12, 13, 7, 5, 16, 17, 18, 19, 21, 23, 20, 22},
    {12, 14, 13, 15, 8, 10, 9, 11, 2, 0, 3, 1, 6, 4, 7, 5, 17, 19, 16, 18, 21, 23, 20, 22},
}};

inline constexpr Facelets SolvedState = [] {
    Facelets identity{};
    for (int p = 0; p < FaceletCount; ++p) identity[p] = static_cast<std::uint8_t>(p);
    return identity;
}();

// Every quarter turn, in the order of their tables; and the six that turn one face, as against
// the whole cube.
inline constexpr std::array AllTurns{Turn::L, Turn::R, Turn::X, Turn::O, Turn::T, Turn::Y, Turn::B, Turn::F, Turn::Z};
inline constexpr std::array FaceTurns{Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F};

constexpr bool IsFaceTurn(Turn turn)
{
    for (const Turn face : FaceTurns)
        if (face == turn) return true;
    return false;
}

constexpr const TurnTable& TableOf(Turn turn) { return TurnTables[static_cast<std::size_t>(turn)]; }

// The state after a turn: the facelet at position i moves to table[i].
constexpr Facelets Moved(const Facelets& state, const TurnTable& table)
{
    Facelets next{};
    for (int i = 0; i < FaceletCount; ++i) next[table[i]] = state[i];
    return next;
}

// The turn the other way: the facelet the table moves from i to table[i] goes back.
constexpr TurnTable Inverse(const TurnTable& table)
{
    TurnTable inverse{};
    for (int i = 0; i < FaceletCount; ++i) inverse[table[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

inline constexpr std::array<TurnTable, 9> InverseTurnTables = [] {
    std::array<TurnTable, 9> inverses{};
    for (std::size_t t = 0; t < TurnTables.size(); ++t) inverses[t] = Inverse(TurnTables[t]);
    return inverses;
}();

constexpr const TurnTable& InverseTableOf(Turn turn) { return InverseTurnTables[static_cast<std::size_t>(turn)]; }

// A quarter turn either way: backward, the same layer turns the other way and undoes the turn.
struct Move {
    Turn turn;
    bool backward = false;

    bool operator==(const Move&) const = default;
};

constexpr const TurnTable& TableOf(Move move) { return move.backward ? InverseTableOf(move.turn) : TableOf(move.turn); }

// The state after the moves, one after another.
constexpr Facelets Moved(Facelets state, std::span<const Move> moves)
{
    for (const Move move : moves) state = Moved(state, TableOf(move));
    return state;
}

// CubeState[p] is the identity of the facelet now lying at position p; always a permutation.
extern Facelets CubeState;

void ResetState();
void ApplyTurnTable(const TurnTable& table);

}  // namespace tesmar
