#include "turns/Scrambles.h"

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

#include "render/Painters.h"
#include "turns/Turns.h"

namespace tesmar {

namespace {

std::mt19937 generator;

using Triple = std::array<Turn, 3>;

// Indexed by kind; each three-turn sequence is repeated to make the macro.
inline constexpr std::array<Triple, 4> TwistTriples{{
    {Turn::F, Turn::T, Turn::R},
    {Turn::L, Turn::T, Turn::F},
    {Turn::B, Turn::T, Turn::L},
    {Turn::R, Turn::T, Turn::B},
}};
inline constexpr int TwistRepeats = 4;

inline constexpr std::array<Triple, 4> SwapTriples{{
    {Turn::F, Turn::R, Turn::T},
    {Turn::L, Turn::F, Turn::T},
    {Turn::B, Turn::L, Turn::T},
    {Turn::R, Turn::B, Turn::T},
}};
inline constexpr int SwapRepeats = 5;

inline constexpr int HardTurns = 100;
inline constexpr int MediumRounds = 10;
inline constexpr int EasyRounds = 20;
inline constexpr int TwistTurns = TwistRepeats * static_cast<int>(std::tuple_size_v<Triple>);
inline constexpr int SwapTurns = SwapRepeats * static_cast<int>(std::tuple_size_v<Triple>);

void PlayMacro(const std::array<Triple, 4>& triples, int repeats, int kind)
{
    if (kind < 0 || kind >= static_cast<int>(triples.size())) return;
    for (int i = 0; i < repeats; ++i)
        for (const Turn turn : triples[static_cast<std::size_t>(kind)]) PlayTurn(turn);
}

}  // namespace

void SeedRandom()
{
    SeedRandom(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(std::uint32_t seed) { generator.seed(seed); }

int Random(int n)
{
    if (n < 1) throw std::invalid_argument("Random needs at least one outcome");
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

void TwistMacro(int kind) { PlayMacro(TwistTriples, TwistRepeats, kind); }

void SwapMacro(int kind) { PlayMacro(SwapTriples, SwapRepeats, kind); }

void ScrambleHard()
{
    const QuickRun quick(HardTurns);
    for (int i = 0; i < HardTurns; ++i) PlayTurn(FaceTurns[static_cast<std::size_t>(Random(6))]);
}

void ScrambleMedium()
{
    ResetCube();
    const QuickRun quick(MediumRounds * (TwistTurns + SwapTurns));
    for (int i = 0; i < MediumRounds; ++i) {
        TwistMacro(Random(4));
        SwapMacro(Random(4));
    }
}

void ScrambleEasy()
{
    ResetCube();
    const QuickRun quick(EasyRounds * TwistTurns);
    for (int i = 0; i < EasyRounds; ++i) TwistMacro(Random(4));
}

void PlayFromSolved(std::span<const Move> moves)
{
    ResetCube();
    const QuickRun quick(static_cast<int>(moves.size()));
    for (const Move move : moves) PlayTurn(move.turn, move.backward ? Direction::Backward : Direction::Forward);
}

}  // namespace tesmar
