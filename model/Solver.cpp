#include "model/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <future>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tesmar {
namespace {

// The search sees corner pieces rather than facelets: which piece lies at each corner and how
// far it is twisted there. Seen upright, with corner 0's piece at home, a position is what the
// other seven pieces show, and R, T and F are all the turns it needs. It is cut off by the
// distances of one pattern, the twists of all pieces with the places of pieces 1, 2 and 3,
// looked up three times: as the position stands, and with cube and colours turned a third and
// two thirds of the way round the diagonal through corner 0, which puts three other pieces in
// the place of those three.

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
static_assert(std::ranges::all_of(AllTurns, KeepsCornersWhole),
              "every turn carries each corner's facelets, in their order round it, to one corner");

// The three faces away from corner 0 (left, bottom, back), which keep its piece where it is. Up
// to orientation they are all the turns there are: L is R, O is T and B is F with the whole
// cube turned.
constexpr std::array HeldTurns{Turn::R, Turn::T, Turn::F};
constexpr int HeldTurnCount = static_cast<int>(HeldTurns.size());

constexpr std::array<CornerSteps, HeldTurnCount> HeldSteps{StepsOf(HeldTurns[0]), StepsOf(HeldTurns[1]),
                                                           StepsOf(HeldTurns[2])};
static_assert(std::ranges::all_of(HeldSteps,
                                  [](const CornerSteps& steps) {
                                      int twists = 0;
                                      for (const CornerStep& step : steps) twists += step.twist;
                                      return steps[0].to == 0 && steps[0].twist == 0 && twists % 3 == 0;
                                  }),
              "the held turns leave corner 0 alone and the sum of the twists a multiple of 3");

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

// The corners of the first pieces after piece 0, as a number with digits of falling base (7, 6,
// 5, …): for each piece, how many of the corners 1 … 7 not yet taken come before its own. The
// pattern places three pieces; all seven and the twists make a whole position.
constexpr int PlacedPieceCount = 3;
constexpr int AllPieceCount = CornerCount - 1;
constexpr unsigned CornersOneToSeven = 0b1111'1110;

constexpr int PlacesCountOf(int pieces)
{
    int count = 1;
    for (int piece = 1; piece <= pieces; ++piece) count *= CornerCount - piece;
    return count;
}
constexpr int PlacesCount = PlacesCountOf(PlacedPieceCount);

template <int Pieces>
constexpr int PlacesIndex(const Corners& corners)
{
    int index = 0;
    unsigned untaken = CornersOneToSeven;
    for (int piece = 1; piece <= Pieces; ++piece) {
        const auto corner = std::find(corners.piece.begin(), corners.piece.end(), piece) - corners.piece.begin();
        const unsigned taken = 1u << corner;
        index = index * (CornerCount - piece) + std::popcount(untaken & (taken - 1));
        untaken &= ~taken;
    }
    return index;
}

// The other corners hold piece 0, as the pattern does not tell them apart.
template <int Pieces>
constexpr Corners PlacesAt(int index)
{
    std::array<int, Pieces + 1> before{};
    for (int piece = Pieces; piece >= 1; --piece) {
        before[piece] = index % (CornerCount - piece);
        index /= CornerCount - piece;
    }
    Corners corners{};
    unsigned untaken = CornersOneToSeven;
    for (int piece = 1; piece <= Pieces; ++piece)
        for (int corner = 1, skipped = 0; corner < CornerCount; ++corner)
            if ((untaken >> corner & 1) != 0 && skipped++ == before[piece]) {
                corners.piece[corner] = static_cast<std::uint8_t>(piece);
                untaken &= ~(1u << corner);
                break;
            }
    return corners;
}

// Where each held turn takes each index of one part of the pattern.
template <typename Index, std::size_t Count>
using TurnsOf = std::array<std::array<Index, HeldTurnCount>, Count>;

template <typename Index, std::size_t Count>
constexpr TurnsOf<Index, Count> MakeTurns(Corners (*at)(int), int (*index)(const Corners&))
{
    TurnsOf<Index, Count> turns{};
    for (std::size_t i = 0; i < Count; ++i) {
        const Corners corners = at(static_cast<int>(i));
        for (int held = 0; held < HeldTurnCount; ++held)
            turns[i][held] = static_cast<Index>(index(Turned(corners, held)));
    }
    return turns;
}

constexpr TurnsOf<std::uint16_t, TwistCount> TwistTurns = MakeTurns<std::uint16_t, TwistCount>(TwistAt, TwistIndex);
constexpr TurnsOf<std::uint8_t, PlacesCount> PlacesTurns =
    MakeTurns<std::uint8_t, PlacesCount>(PlacesAt<PlacedPieceCount>, PlacesIndex<PlacedPieceCount>);

// Where each held turn comes from, for the search backwards.
template <typename Index, std::size_t Count>
constexpr TurnsOf<Index, Count> Reversed(const TurnsOf<Index, Count>& turns)
{
    TurnsOf<Index, Count> reversed{};
    for (std::size_t i = 0; i < Count; ++i)
        for (int held = 0; held < HeldTurnCount; ++held) reversed[turns[i][held]][held] = static_cast<Index>(i);
    return reversed;
}

constexpr TurnsOf<std::uint16_t, TwistCount> TwistTurnsBack = Reversed(TwistTurns);
constexpr TurnsOf<std::uint8_t, PlacesCount> PlacesTurnsBack = Reversed(PlacesTurns);

struct Pattern {
    std::uint16_t twist = 0;
    std::uint8_t places = 0;

    bool operator==(const Pattern&) const = default;
};

Pattern Turned(Pattern pattern, int held)
{
    return {TwistTurns[pattern.twist][held], PlacesTurns[pattern.places][held]};
}

// The fewest held turns from every index to index 0, the solved one, a byte each. Only clockwise
// turns count, so they are found backwards from it: before(index, held) is the index that the
// held turn takes to `index`.
template <typename Before>
void FindDistances(std::span<std::uint8_t> distances, Before before)
{
    constexpr std::uint8_t Unknown = 0xFF;
    std::ranges::fill(distances, Unknown);
    distances[0] = 0;
    // The indexes first reached at one distance, and at the next, a bit each: the search skips
    // 64 indexes at a time that it has nothing to do for.
    using Bits = std::vector<std::uint64_t>;
    Bits reached((distances.size() + 63) / 64);
    Bits next(reached.size());
    reached[0] = 1;
    for (int distance = 0; std::ranges::any_of(reached, [](std::uint64_t bits) { return bits != 0; }); ++distance) {
        std::ranges::fill(next, 0);
        for (std::size_t word = 0; word < reached.size(); ++word)
            for (std::uint64_t bits = reached[word]; bits != 0; bits &= bits - 1) {
                const int index = static_cast<int>(word * 64) + std::countr_zero(bits);
                for (int held = 0; held < HeldTurnCount; ++held) {
                    const int from = before(index, held);
                    // Written whether new or not, as a branch here would guess wrong half the time.
                    const std::uint8_t known = distances[from];
                    distances[from] = std::min(known, static_cast<std::uint8_t>(distance + 1));
                    next[from / 64] |= std::uint64_t{known == Unknown} << (from % 64);
                }
            }
        std::swap(reached, next);
    }
}

// The fewest held turns that bring a pattern home, a lower bound for every position that shows
// it. The compiler would need many times the steps GCC allows a constant; made at the first
// hint they take one to three milliseconds.
class PatternDistances {
public:
    PatternDistances()
    {
        FindDistances(distances_, [](int index, int held) {
            return IndexOf(TwistTurnsBack[index / PlacesCount][held], PlacesTurnsBack[index % PlacesCount][held]);
        });
    }

    int operator[](Pattern pattern) const { return distances_[IndexOf(pattern.twist, pattern.places)]; }

private:
    static constexpr int Count = TwistCount * PlacesCount;
    static int IndexOf(int twist, int places) { return twist * PlacesCount + places; }

    std::array<std::uint8_t, Count> distances_;
};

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

// A third of the way round the diagonal through corners 0 and 7: x to y, y to z, z to x.
constexpr TurnTable DiagonalTurn = *std::find_if(Orientations.begin(), Orientations.end(), [](const TurnTable& table) {
    return table[4] / 4 == 3 && table[12] / 4 == 5;  // right to top, top to front
});

// What each held turn becomes when cube and colours are turned about the diagonal: R becomes
// T, T becomes F and F becomes R, so the turned position is as far from solved as the first.
constexpr std::array<int, HeldTurnCount> HeldAfterDiagonal = [] {
    std::array<int, HeldTurnCount> after{};
    for (int held = 0; held < HeldTurnCount; ++held)
        for (int other = 0; other < HeldTurnCount; ++other) {
            const TurnTable& before = TableOf(HeldTurns[held]);
            const TurnTable& turned = TableOf(HeldTurns[other]);
            bool same = true;
            for (int p = 0; p < FaceletCount; ++p) same = same && turned[DiagonalTurn[p]] == DiagonalTurn[before[p]];
            if (same) after[held] = other;
        }
    return after;
}();
static_assert(HeldAfterDiagonal == std::array{1, 2, 0}, "turning about the diagonal takes R to T, T to F, F to R");

Facelets TurnedAboutDiagonal(const Facelets& state)
{
    Facelets turned{};
    for (int p = 0; p < FaceletCount; ++p) turned[DiagonalTurn[p]] = DiagonalTurn[state[p]];
    return turned;
}

// None when the upright facelets are not a cube's.
std::optional<Corners> CornersOf(const Facelets& upright)
{
    Corners corners{};
    std::array<bool, CornerCount> found{};
    int twistSum = 0;
    for (int k = 0; k < CornerCount; ++k) {
        const CornerList& here = CornerFacelets[k];
        if (upright[here[0]] >= FaceletCount) return std::nullopt;
        const Place place = PlaceOf[upright[here[0]]];
        const int piece = place.corner;
        const int twist = (3 - place.slot) % 3;
        if (found[piece]) return std::nullopt;
        for (int slot = 0; slot < 3; ++slot)
            if (upright[here[(slot + twist) % 3]] != CornerFacelets[piece][slot]) return std::nullopt;
        found[piece] = true;
        corners.piece[k] = static_cast<std::uint8_t>(piece);
        corners.twist[k] = static_cast<std::uint8_t>(twist);
        twistSum += twist;
    }
    if (twistSum % 3 != 0) return std::nullopt;
    return corners;
}

// The pattern as the position stands, then once and twice turned about the diagonal.
using Position = std::array<Pattern, 3>;

constexpr Position Solved{};

// The state turned whole to the one way the search sees it; none without a facelet 0.
std::optional<Facelets> SeenUpright(const Facelets& state)
{
    const auto first = std::find(state.begin(), state.end(), 0);
    if (first == state.end()) return std::nullopt;
    return Moved(state, Upright[first - state.begin()]);
}

std::optional<Position> PositionOf(const Facelets& state)
{
    std::optional<Facelets> seen = SeenUpright(state);
    if (!seen) return std::nullopt;
    Position position{};
    for (Pattern& pattern : position) {
        const std::optional<Corners> corners = CornersOf(*seen);
        if (!corners) return std::nullopt;
        pattern = {static_cast<std::uint16_t>(TwistIndex(*corners)),
                   static_cast<std::uint8_t>(PlacesIndex<PlacedPieceCount>(*corners))};
        seen = TurnedAboutDiagonal(*seen);
    }
    return position;
}

const PatternDistances& Distances()
{
    static const PatternDistances distances;
    return distances;
}

// Depth first to one number of turns after another, cut off wherever a pattern alone needs more
// turns than are left.
class Search {
public:
    int LowerBound(const Position& position) const
    {
        int bound = 0;
        for (const Pattern& pattern : position) bound = std::max(bound, distances_[pattern]);
        return bound;
    }

    // Whether `turns` held turns solve the position; the caller has tried every smaller number.
    // Four of the same turn in a row come back where they began, so none are tried.
    bool SolvableIn(const Position& position, int turns, int previous = NoTurn, int run = 0) const
    {
        if (LowerBound(position) > turns) return false;
        if (turns == 0) return true;
        for (int held = 0; held < HeldTurnCount; ++held) {
            const int heldRun = held == previous ? run + 1 : 1;
            if (heldRun == 4) continue;
            int turned = held;
            Position next{};
            for (int copy = 0; copy < 3; ++copy) {
                next[copy] = Turned(position[copy], turned);
                turned = HeldAfterDiagonal[turned];
            }
            if (SolvableIn(next, turns - 1, held, heldRun)) return true;
        }
        return false;
    }

private:
    static constexpr int NoTurn = -1;
    const PatternDistances& distances_ = Distances();
};

// The upright facelets that show the corners, as CornersOf reads them.
Facelets FaceletsOf(const Corners& corners)
{
    Facelets upright{};
    for (int k = 0; k < CornerCount; ++k)
        for (int slot = 0; slot < 3; ++slot)
            upright[CornerFacelets[k][(slot + corners.twist[k]) % 3]] = CornerFacelets[corners.piece[k]][slot];
    return upright;
}

// The distance of every position, seen upright, a byte each: with the pattern's search a draw
// would have to try positions at random until one lies at the distance, and few lie near. Its
// 3.6 MB are made at the first problem at a distance, in some 60 to 80 ms.
class AllDistances {
public:
    AllDistances()
    {
        const auto placesBack = Reversed(MakeTurns<std::uint16_t, PlacesCountOf(AllPieceCount)>(
            PlacesAt<AllPieceCount>, PlacesIndex<AllPieceCount>));
        FindDistances(distances_, [&](int index, int held) {
            return placesBack[index / TwistCount][held] * TwistCount + TwistTurnsBack[index % TwistCount][held];
        });
        for (int index = 0; index < Count; ++index) ++inBlock_[index / BlockSize][distances_[index]];
        for (const Counts& block : inBlock_)
            for (int distance = 0; distance <= FarthestDistance; ++distance) counts_[distance] += block[distance];
    }

    int CountAt(int distance) const { return counts_[distance]; }

    int Of(const Corners& corners) const
    {
        return distances_[PlacesIndex<AllPieceCount>(corners) * TwistCount + TwistIndex(corners)];
    }

    // The positions at the distance counted in the order of the table.
    Facelets At(int distance, int chosen) const
    {
        int block = 0;
        for (; chosen >= inBlock_[block][distance]; ++block) chosen -= inBlock_[block][distance];
        for (int index = block * BlockSize;; ++index)
            if (distances_[index] == distance && chosen-- == 0) {
                Corners corners = PlacesAt<AllPieceCount>(index / TwistCount);
                corners.twist = TwistAt(index % TwistCount).twist;
                return FaceletsOf(corners);
            }
    }

private:
    static constexpr int Count = PlacesCountOf(AllPieceCount) * TwistCount;
    static constexpr int BlockSize = 4096;
    static constexpr int BlockCount = (Count + BlockSize - 1) / BlockSize;
    using Counts = std::array<int, FarthestDistance + 1>;

    std::vector<std::uint8_t> distances_ = std::vector<std::uint8_t>(Count);
    // How many positions at each distance every block of the table holds, so that a draw counts
    // its way to the block its position lies in and looks only inside that one.
    std::vector<Counts> inBlock_ = std::vector<Counts>(BlockCount);
    Counts counts_{};
};

const AllDistances& EveryDistance()
{
    static const AllDistances all;
    return all;
}

// The fewest whole-cube quarter turns, either way, that take the solved cube from home to face
// as `solved` does; every way it can face is three at most. None when it is not solved.
std::optional<std::vector<Move>> WholeTurnsTo(const Facelets& solved)
{
    constexpr std::size_t ThreeTurnsAtMost = 1 + 6 + 6 * 6 + 6 * 6 * 6;
    std::vector<std::vector<Move>> tried{{}};
    for (std::size_t i = 0; i < ThreeTurnsAtMost; ++i) {
        if (Moved(SolvedState, tried[i]) == solved) return tried[i];
        for (const Turn whole : {Turn::X, Turn::Y, Turn::Z})
            for (const bool backward : {false, true}) {
                std::vector<Move> next = tried[i];
                next.push_back({whole, backward});
                tried.push_back(std::move(next));
            }
    }
    return std::nullopt;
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

    // The first turn is taken as the cube faces now, so that the hint names a button. R, T and
    // F are enough: L, O and B lead to the same positions with the whole cube turned.
    std::array<Position, HeldTurnCount> firstSteps{};
    for (int held = 0; held < HeldTurnCount; ++held)
        firstSteps[held] = *PositionOf(Moved(state, TableOf(HeldTurns[held])));  // a cube turned is a cube
    const Search search;
    for (int turns = std::max(1, search.LowerBound(*start));; ++turns)
        for (int held = 0; held < HeldTurnCount; ++held)
            if (search.SolvableIn(firstSteps[held], turns - 1)) return Hint{turns, HeldTurns[held]};
}

Facelets PositionAtDistance(int distance, const std::function<int(int)>& random)
{
    if (distance < 0 || distance > FarthestDistance) throw std::invalid_argument("no position lies that far");
    const AllDistances& all = EveryDistance();
    return all.At(distance, random(all.CountAt(distance)));
}

void PrepareDistances()
{
    // The future's destructor waits for the thread, so that it never outlives the table.
    static const std::future<void> making = std::async(std::launch::async, [] { EveryDistance(); });
}

std::optional<int> DistanceOf(const Facelets& state)
{
    const std::optional<Facelets> seen = SeenUpright(state);
    if (!seen) return std::nullopt;
    const std::optional<Corners> corners = CornersOf(*seen);
    if (!corners) return std::nullopt;
    return EveryDistance().Of(*corners);
}

std::optional<std::vector<Turn>> ShortestSolution(Facelets state)
{
    std::vector<Turn> solution;
    for (;;) {
        const std::optional<Hint> hint = FindHint(state);
        if (!hint) return std::nullopt;
        if (!hint->firstTurn) return solution;
        solution.push_back(*hint->firstTurn);
        state = Moved(state, TableOf(*hint->firstTurn));
    }
}

std::optional<std::vector<Move>> ScrambleFor(const Facelets& state)
{
    const std::optional<std::vector<Turn>> solution = ShortestSolution(state);
    if (!solution) return std::nullopt;
    Facelets solved = state;
    for (const Turn turn : *solution) solved = Moved(solved, TableOf(turn));
    std::optional<std::vector<Move>> scramble = WholeTurnsTo(solved);
    if (!scramble) return std::nullopt;
    for (auto turn = solution->rbegin(); turn != solution->rend(); ++turn) scramble->push_back({*turn, true});
    return scramble;
}

}  // namespace tesmar
