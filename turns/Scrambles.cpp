#include "turns/Scrambles.h"

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

#include "model/Solver.h"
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

// The turns a scramble draws, in the order they are played.
using Draw = std::vector<Turn>;

void AddMacro(Draw& draw, const std::array<Triple, 4>& triples, int repeats, int kind)
{
    if (kind < 0 || kind >= static_cast<int>(triples.size())) return;
    const Triple& triple = triples[static_cast<std::size_t>(kind)];
    for (int i = 0; i < repeats; ++i) draw.insert(draw.end(), triple.begin(), triple.end());
}

void Play(const Draw& draw)
{
    for (const Turn turn : draw) PlayTurn(turn);
}

void PlayMacro(const std::array<Triple, 4>& triples, int repeats, int kind)
{
    Draw draw;
    AddMacro(draw, triples, repeats, kind);
    Play(draw);
}

Draw DrawHard()
{
    Draw draw;
    for (int i = 0; i < HardTurns; ++i) draw.push_back(FaceTurns[static_cast<std::size_t>(Random(6))]);
    return draw;
}

Draw DrawMedium()
{
    Draw draw;
    for (int i = 0; i < MediumRounds; ++i) {
        AddMacro(draw, TwistTriples, TwistRepeats, Random(4));
        AddMacro(draw, SwapTriples, SwapRepeats, Random(4));
    }
    return draw;
}

Draw DrawEasy()
{
    Draw draw;
    for (int i = 0; i < EasyRounds; ++i) AddMacro(draw, TwistTriples, TwistRepeats, Random(4));
    return draw;
}

// A problem that needs no turn is none: a draw that would leave the cube solved, whichever way
// it faces, is drawn again before anything is shown, so that every problem is one quick run.
void PlayProblem(Draw (*drawTurns)())
{
    Draw draw;
    Facelets result;
    do {
        draw = drawTurns();
        result = CubeState;
        for (const Turn turn : draw) result = Moved(result, TableOf(turn));
    } while (IsSolvedUpToOrientation(result));
    const QuickRun quick(static_cast<int>(draw.size()));
    Play(draw);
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

void ScrambleHard() { PlayProblem(DrawHard); }

void ScrambleMedium()
{
    ResetCube();
    PlayProblem(DrawMedium);
}

void ScrambleEasy()
{
    ResetCube();
    PlayProblem(DrawEasy);
}

void PlayFromSolved(std::span<const Move> moves)
{
    ResetCube();
    const QuickRun quick(static_cast<int>(moves.size()));
    for (const Move move : moves) PlayTurn(move.turn, move.backward ? Direction::Backward : Direction::Forward);
}

}  // namespace tesmar
