/*
 * Draws random sequences of face turns for the three levels and wraps them as quick runs for the
 * caller to show. The levels and the quick run touch no cube state, while the two macros play at
 * once through PlayTurn, which commits every turn. Chance enters only through the Random handed
 * in, so draws taken in the same order from the same seed repeat the same problem.
 */
#include "turns/Scrambles.h"

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

#include "model/Solver.h"
#include "turns/Turns.h"

namespace tesmar {

namespace {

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
using Draw = std::vector<Move>;

// Appends to what is already drawn, so macros can be chained; a kind out of range leaves the draw
// as it was.
void AddMacro(Draw& draw, const std::array<Triple, 4>& triples, int repeats, int kind)
{
    if (kind < 0 || kind >= static_cast<int>(triples.size())) return;
    const Triple& triple = triples[static_cast<std::size_t>(kind)];
    for (int i = 0; i < repeats; ++i)
        for (const Turn turn : triple) draw.push_back({.turn = turn});
}

void PlayMacro(const std::array<Triple, 4>& triples, int repeats, int kind, const FrameShown& shown)
{
    Draw draw;
    AddMacro(draw, triples, repeats, kind);
    for (const Move move : draw) PlayTurn(move.turn, Direction::Forward, shown);
}

Draw DrawHard(Random& random)
{
    Draw draw;
    // Each turn is drawn independently of the last, so the same face can come up several times
    // running.
    for (int i = 0; i < HardTurns; ++i) draw.push_back({.turn = FaceTurns[static_cast<std::size_t>(random(6))]});
    return draw;
}

// Ten rounds of 12 and 15 turns make 270 in all, or 810 frames at three a turn.
Draw DrawMedium(Random& random)
{
    Draw draw;
    for (int i = 0; i < MediumRounds; ++i) {
        AddMacro(draw, TwistTriples, TwistRepeats, random(4));
        AddMacro(draw, SwapTriples, SwapRepeats, random(4));
    }
    return draw;
}

// Twenty macros of 12 turns, 240 in all; without the swaps the pieces keep their places.
Draw DrawEasy(Random& random)
{
    Draw draw;
    for (int i = 0; i < EasyRounds; ++i) AddMacro(draw, TwistTriples, TwistRepeats, random(4));
    return draw;
}

// A problem that needs no turn is none: a draw that would leave the cube solved, whichever way
// it faces, is drawn again before anything is shown, so that every problem is one quick run.
Motion Problem(Draw (*drawTurns)(Random&), Random& random, const Facelets& from)
{
    Motion run{.from = from, .moves = {}, .frames = ScrambleFrameCount, .quick = true};
    do {
        // The generator runs on from where the last draw left it, so another pass gets fresh
        // numbers. EndOf works from `from` through the turn tables alone, with no frame drawn, so
        // a rejected draw is never seen.
        run.moves = drawTurns(random);
    } while (IsSolvedUpToOrientation(EndOf(run)));
    return run;
}

std::uint32_t SeedFromTheClock()
{
    // The cast keeps the low 32 bits of the tick count, the ones that change fastest between two
    // starts.
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Random::Random()
    : Random(SeedFromTheClock())
{
}

Random::Random(std::uint32_t seed)
    : generator_(seed)
{
}

int Random::operator()(int n)
{
    // Below 1 the upper bound n - 1 would lie under the lower bound 0, which the distribution does
    // not allow.
    if (n < 1) throw std::invalid_argument("Random needs at least one outcome");
    // Both bounds are included: random(6) gives 0 to 5, which fits an index into six turns.
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void TwistMacro(int kind, const FrameShown& shown) { PlayMacro(TwistTriples, TwistRepeats, kind, shown); }

void SwapMacro(int kind, const FrameShown& shown) { PlayMacro(SwapTriples, SwapRepeats, kind, shown); }

Motion ScrambleHard(Random& random, const Facelets& from) { return Problem(DrawHard, random, from); }

Motion ScrambleMedium(Random& random) { return Problem(DrawMedium, random, SolvedState); }

Motion ScrambleEasy(Random& random) { return Problem(DrawEasy, random, SolvedState); }

Motion QuickRunFromSolved(std::span<const Move> moves)
{
    // The moves are copied out of the span, so the motion may outlive them. Unlike a level, this
    // run may be empty or end solved.
    return {.from = SolvedState, .moves = {moves.begin(), moves.end()}, .frames = ScrambleFrameCount, .quick = true};
}

}  // namespace tesmar
