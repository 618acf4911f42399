#include "model/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace tesmar {
namespace {

// The search works on corner pieces instead of facelets: which piece sits at each corner and
// how it is twisted there. Up to orientation a position is fixed by the seven pieces other than
// the one kept at corner 0, which gives two small coordinates (their arrangement, their twists)
// with a table of turns and a table of distances each, all made by the compiler.

constexpr int CornerCount = 8;
using CornerList = std::array<std::uint8_t, 3>;

// Corner k lies on the positive side of x when k & 4, of y when k & 2 and of z when k & 1.
// Its three facelets are listed from the one on the x axis on, going round the same way at
// every corner as seen from outside, so a turn, which keeps that way round, carries one
// corner's list to another's shifted cyclically.
constexpr std::array<CornerList, CornerCount> CornerFacelets = [] {
    std::array<CornerList, CornerCount> corners{};
    for (int k = 0; k < CornerCount; ++k) {
        const std::array<int, 3> positive{(k >> 2) & 1, (k >> 1) & 1, k & 1};
        // On the face of axis a the position is 4f + 2·[b > 0] + [c > 0], with b and c the
        // axes after a in cyclic order.
        const auto faceletOn = [&](int a) {
            return static_cast<std::uint8_t>(4 * (2 * a + positive[a]) + 2 * positive[(a + 1) % 3] +
                                              positive[(a + 2) % 3]);
        };
        // Each negative coordinate mirrors the corner, and a mirror reverses the way round.
        const bool mirrored = (positive[0] + positive[1] + positive[2]) % 2 == 0;
        corners[k] = mirrored ? CornerList{faceletOn(0), faceletOn(2), faceletOn(1)}
                              : CornerList{faceletOn(0), faceletOn(1), faceletOn(2)};
    }
    return corners;
}();

struct Place {
    std::uint8_t corner;
    std::uint8_t slot;
};

constexpr std::array<Place, FaceletCount> PlaceOf = [] {
    std::array<Place, FaceletCount> places{};
    for (int k = 0; k < CornerCount; ++k)
        for (int slot = 0; slot < 3; ++slot)
            places[CornerFacelets[k][slot]] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(slot)};
    return places;
}();

// Where a turn takes the piece at a corner, and how far round its list it moves.
struct CornerStep {
    std::uint8_t to;
    std::uint8_t twist;
};
using CornerSteps = std::array<CornerStep, CornerCount>;

constexpr CornerSteps StepsOf(Turn turn)
{
    CornerSteps steps{};
    for (int k = 0; k < CornerCount; ++k) {
        const Place first = PlaceOf[TableOf(turn)[CornerFacelets[k][0]]];
        steps[k] = {first.corner, first.slot};
    }
    return steps;
}

constexpr bool KeepsCornersWhole(Turn turn)
{
    const CornerSteps steps = StepsOf(turn);
    for (int k = 0; k < CornerCount; ++k)
        for (int slot = 0; slot < 3; ++slot)
            if (TableOf(turn)[CornerFacelets[k][slot]] != CornerFacelets[steps[k].to][(slot + steps[k].twist) % 3])
                return false;
    return true;
}
static_assert(std::ranges::all_of(std::array{Turn::L, Turn::R, Turn::X, Turn::O, Turn::T, Turn::Y, Turn::B, Turn::F, Turn::Z},
                                  KeepsCornersWhole),
              "every turn carries each corner's facelets, in their order round it, to one corner");

// The three faces away from corner 0 (left, bottom, back), which keep its piece where it is. Up
// to orientation they are all the turns there are: L is R, O is T and B is F with the whole
// cube turned.
constexpr std::array HeldTurns{Turn::R, Turn::T, Turn::F};
constexpr int HeldTurnCount = static_cast<int>(HeldTurns.size());

constexpr std::array<CornerSteps, HeldTurnCount> HeldSteps{StepsOf(HeldTurns[0]), StepsOf(HeldTurns[1]),
                                                           StepsOf(HeldTurns[2])};
static_assert(std::ranges::all_of(HeldSteps, [](const CornerSteps& steps) { return steps[0].to == 0 && steps[0].twist == 0; }),
              "the held turns leave corner 0 alone");

struct Corners {
    // The piece at each corner, named by the corner it belongs to.
    std::array<std::uint8_t, CornerCount> piece;
    // How far round the corner's list the piece's first facelet lies.
    std::array<std::uint8_t, CornerCount> twist;
};

constexpr Corners Turned(const Corners& corners, int held)
{
    Corners next{};
    for (int k = 0; k < CornerCount; ++k) {
        const CornerStep step = HeldSteps[held][k];
        next.piece[step.to] = corners.piece[k];
        next.twist[step.to] = static_cast<std::uint8_t>((corners.twist[k] + step.twist) % 3);
    }
    return next;
}

// Pieces 1 … 7 over corners 1 … 7, as a number with digits of falling base (7, 6, … 1): for
// each corner, how many of the pieces not yet placed are smaller than the one there.
constexpr int ArrangementCount = 5040;

constexpr int ArrangementIndex(const Corners& corners)
{
    int index = 0;
    unsigned unplaced = 0b1111'1110;
    for (int k = 1; k < CornerCount; ++k) {
        const unsigned piece = 1u << corners.piece[k];
        index = index * (CornerCount - k) + std::popcount(unplaced & (piece - 1));
        unplaced &= ~piece;
    }
    return index;
}

constexpr Corners ArrangementAt(int index)
{
    std::array<int, CornerCount> smallerUnplaced{};
    for (int k = CornerCount - 1; k >= 1; --k) {
        smallerUnplaced[k] = index % (CornerCount - k);
        index /= CornerCount - k;
    }
    Corners corners{};
    unsigned unplaced = 0b1111'1110;
    for (int k = 1; k < CornerCount; ++k) {
        unsigned rest = unplaced;
        for (int skip = 0; skip < smallerUnplaced[k]; ++skip) rest &= rest - 1;
        corners.piece[k] = static_cast<std::uint8_t>(std::countr_zero(rest));
        unplaced &= ~(1u << corners.piece[k]);
    }
    return corners;
}

// The twists of corners 1 … 6 in base 3; corner 7's follows from them, since every turn keeps
// the twists' sum a multiple of 3, and corner 0's is 0.
constexpr int TwistCount = 729;

constexpr int TwistIndex(const Corners& corners)
{
    int index = 0;
    for (int k = CornerCount - 2; k >= 1; --k) index = index * 3 + corners.twist[k];
    return index;
}

constexpr Corners TwistAt(int index)
{
    Corners corners{};
    int sum = 0;
    for (int k = 1; k < CornerCount - 1; ++k) {
        corners.twist[k] = static_cast<std::uint8_t>(index % 3);
        sum += corners.twist[k];
        index /= 3;
    }
    corners.twist[CornerCount - 1] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
    return corners;
}

// For one coordinate: where each held turn takes each index, and the fewest held turns that
// bring each index to the solved index 0, a lower bound for the whole position. Only clockwise
// turns count, so the distances are found backwards from 0: the index a turn comes from is
// three more of that turn away.
constexpr std::uint8_t UnknownDistance = 0xFF;

template <std::size_t Count>
struct Coordinate {
    std::array<std::array<std::uint16_t, HeldTurnCount>, Count> turns;
    std::array<std::uint8_t, Count> distances;
};

template <std::size_t Count>
constexpr Coordinate<Count> MakeCoordinate(Corners (*at)(int), int (*index)(const Corners&))
{
    Coordinate<Count> coordinate{};
    for (std::size_t i = 0; i < Count; ++i) {
        const Corners corners = at(static_cast<int>(i));
        for (int held = 0; held < HeldTurnCount; ++held)
            coordinate.turns[i][held] = static_cast<std::uint16_t>(index(Turned(corners, held)));
    }

    coordinate.distances.fill(UnknownDistance);
    std::array<std::uint16_t, Count> queue{};
    std::size_t queued = 0;
    coordinate.distances[0] = 0;
    queue[queued++] = 0;
    for (std::size_t next = 0; next < queued; ++next) {
        const int reached = queue[next];
        for (int held = 0; held < HeldTurnCount; ++held) {
            const auto& turns = coordinate.turns;
            const int from = turns[turns[turns[reached][held]][held]][held];
            if (coordinate.distances[from] != UnknownDistance) continue;
            coordinate.distances[from] = static_cast<std::uint8_t>(coordinate.distances[reached] + 1);
            queue[queued++] = static_cast<std::uint16_t>(from);
        }
    }
    return coordinate;
}

constexpr Coordinate<TwistCount> Twists = MakeCoordinate<TwistCount>(TwistAt, TwistIndex);
static_assert(std::ranges::none_of(Twists.distances, [](std::uint8_t distance) { return distance == UnknownDistance; }),
              "the held turns reach every twist");

// The compiler would need some 60 million steps for these, past GCC's limit for a constant;
// made at the first hint they take a fraction of a millisecond.
const Coordinate<ArrangementCount>& Arrangements()
{
    static const Coordinate<ArrangementCount> arrangements =
        MakeCoordinate<ArrangementCount>(ArrangementAt, ArrangementIndex);
    return arrangements;
}

// The 24 ways the whole cube can face, each as the table that turns the solved cube to it.
constexpr std::array<TurnTable, 24> Orientations = [] {
    std::array<TurnTable, 24> found{SolvedState};
    int count = 1;
    for (int i = 0; i < count; ++i)
        for (const Turn whole : {Turn::X, Turn::Y, Turn::Z}) {
            TurnTable next{};
            for (int p = 0; p < FaceletCount; ++p) next[p] = TableOf(whole)[found[i][p]];
            if (std::find(found.begin(), found.begin() + count, next) == found.begin() + count) found[count++] = next;
        }
    return found;
}();

// For each position, the whole-cube turn that brings the facelet there to position 0, on
// corner 0: the one orientation in which the search sees a state.
constexpr std::array<TurnTable, FaceletCount> Upright = [] {
    std::array<TurnTable, FaceletCount> upright{};
    for (const TurnTable& orientation : Orientations)
        upright[std::find(orientation.begin(), orientation.end(), 0) - orientation.begin()] = orientation;
    return upright;
}();

struct Position {
    std::uint16_t arrangement = 0;
    std::uint16_t twist = 0;

    bool operator==(const Position&) const = default;
};

constexpr Position Solved{};

std::optional<Position> PositionOf(const Facelets& state)
{
    const auto first = std::find(state.begin(), state.end(), 0);
    if (first == state.end()) return std::nullopt;
    const TurnTable& upright = Upright[first - state.begin()];
    Facelets held{};
    for (int p = 0; p < FaceletCount; ++p) held[upright[p]] = state[p];

    Corners corners{};
    std::array<bool, CornerCount> found{};
    int twistSum = 0;
    for (int k = 0; k < CornerCount; ++k) {
        const CornerList& here = CornerFacelets[k];
        if (held[here[0]] >= FaceletCount) return std::nullopt;
        const Place place = PlaceOf[held[here[0]]];
        const int piece = place.corner;
        const int twist = (3 - place.slot) % 3;
        if (found[piece]) return std::nullopt;
        for (int slot = 0; slot < 3; ++slot)
            if (held[here[(slot + twist) % 3]] != CornerFacelets[piece][slot]) return std::nullopt;
        found[piece] = true;
        corners.piece[k] = static_cast<std::uint8_t>(piece);
        corners.twist[k] = static_cast<std::uint8_t>(twist);
        twistSum += twist;
    }
    if (twistSum % 3 != 0) return std::nullopt;
    return Position{static_cast<std::uint16_t>(ArrangementIndex(corners)), static_cast<std::uint16_t>(TwistIndex(corners))};
}

// Depth first to one number of turns after another, cut off wherever one coordinate alone
// needs more turns than are left.
class Search {
public:
    int LowerBound(Position position) const
    {
        return std::max(arrangements_.distances[position.arrangement], Twists.distances[position.twist]);
    }

    // Whether `turns` held turns solve the position; the caller has tried every smaller number.
    // Four of the same turn in a row come back where they began, so none are tried.
    bool SolvableIn(Position position, int turns, int previous = NoTurn, int run = 0) const
    {
        if (LowerBound(position) > turns) return false;
        if (turns == 0) return true;
        for (int held = 0; held < HeldTurnCount; ++held) {
            const int heldRun = held == previous ? run + 1 : 1;
            if (heldRun == 4) continue;
            const Position next{arrangements_.turns[position.arrangement][held], Twists.turns[position.twist][held]};
            if (SolvableIn(next, turns - 1, held, heldRun)) return true;
        }
        return false;
    }

private:
    static constexpr int NoTurn = -1;
    const Coordinate<ArrangementCount>& arrangements_ = Arrangements();
};

Facelets Turned(const Facelets& state, Turn turn)
{
    Facelets next{};
    for (int p = 0; p < FaceletCount; ++p) next[TableOf(turn)[p]] = state[p];
    return next;
}

}  // namespace

bool IsSolvedUpToOrientation(const Facelets& state)
{
    for (int face = 0; face < 6; ++face) {
        const auto first = state.begin() + 4 * face;
        if (!std::all_of(first, first + 4, [&](std::uint8_t identity) { return identity / 4 == *first / 4; }))
            return false;
    }
    return true;
}

std::optional<Hint> FindHint(const Facelets& state)
{
    const std::optional<Position> start = PositionOf(state);
    if (!start) return std::nullopt;
    if (*start == Solved) return Hint{};

    // The first turn is taken as the cube faces now, so the hint names the button to press.
    // L and R lead to one position, as do O and T, and B and F; each is searched once.
    std::array<std::pair<Turn, Position>, 6> firstSteps{};
    int firstStepCount = 0;
    for (const Turn face : {Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F}) {
        // A turn of a real cube gives a real cube.
        const Position next = *PositionOf(Turned(state, face));
        const auto known = firstSteps.begin() + firstStepCount;
        if (std::none_of(firstSteps.begin(), known, [&](const auto& step) { return step.second == next; }))
            firstSteps[firstStepCount++] = {face, next};
    }
    const Search search;
    for (int turns = std::max(1, search.LowerBound(*start));; ++turns)
        for (int i = 0; i < firstStepCount; ++i)
            if (search.SolvableIn(firstSteps[i].second, turns - 1)) return Hint{turns, firstSteps[i].first};
}

}  // namespace tesmar
