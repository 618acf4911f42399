/*
 * Searches outward from the solved cube, one turn backwards at a time, and records how many face
 * turns each position needs. States that differ only in how the cube is held are turned to one
 * orientation and packed into a 35-bit key for a hash table. The constructor does the whole
 * search; DistanceOf turns and packs its argument the same way, so both must agree on the key.
 */
#include "tests/AllPositions.h"

#include <algorithm>
#include <array>
#include <random>

namespace tesmar::testing {

const std::vector<TurnTable>& AllOrientations()
{
    // Whole-cube turns composed until nothing new appears.
    static const std::vector<TurnTable> found = [] {
        std::vector<TurnTable> tables{SolvedState};
        // By index, since push_back may move the vector's storage during the walk; tables added
        // here get extended in their turn.
        for (std::size_t i = 0; i < tables.size(); ++i)
            for (const Turn whole : {Turn::X, Turn::Y, Turn::Z}) {
                TurnTable next{};
                for (int p = 0; p < FaceletCount; ++p) next[p] = TableOf(whole)[tables[i][p]];
                if (std::find(tables.begin(), tables.end(), next) == tables.end()) tables.push_back(next);
            }
        return tables;
    }();
    return found;
}

namespace {

// One representative of a position: the orientation with facelet 0 at position 0.
Facelets Upright(const Facelets& state)
{
    // Indexed by where facelet 0 is now: the table stored there holds 0 at that index, so it takes
    // facelet 0 to position 0.
    static const std::array<TurnTable, FaceletCount> uprightFrom = [] {
        std::array<TurnTable, FaceletCount> tables{};
        for (const TurnTable& orientation : AllOrientations())
            tables[std::find(orientation.begin(), orientation.end(), 0) - orientation.begin()] = orientation;
        return tables;
    }();
    return Moved(state, uprightFrom[std::find(state.begin(), state.end(), 0) - state.begin()]);
}

// Positions 1 … 7 lie on the seven corners that facelet 0's corner leaves, so the facelets there
// tell an upright state apart from every other (the search finds the right number of them).
std::uint64_t KeyOf(const Facelets& upright)
{
    // Five bits hold a facelet up to 23. Facelet 0 is at position 0, so none of these seven is 0
    // and neither is the key, which leaves 0 free to mark an empty slot.
    std::uint64_t key = 0;
    for (int p = 1; p <= 7; ++p) key = key << 5 | upright[p];
    return key;
}

constexpr int SlotBits = 23;
constexpr std::uint64_t DistanceMask = 31;

std::size_t SlotOf(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> (64 - SlotBits); }

}  // namespace

AllPositions::AllPositions() : entries_(std::size_t{1} << SlotBits)
{
    // Distances count clockwise turns towards the solved cube, so stepping away from it takes
    // their inverses.
    std::array<TurnTable, 6> backwards{};
    for (int i = 0; const Turn face : {Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F})
        backwards[i++] = InverseTableOf(face);

    std::mt19937 random(14);
    const auto inRandomOrientation = [&](const Facelets& state, int distance) {
        return Found{Moved(state, AllOrientations()[random() % AllOrientations().size()]), distance};
    };

    std::vector<Facelets> frontier{SolvedState};
    Insert(KeyOf(SolvedState), 0);
    sample_.push_back({SolvedState, 0});
    for (int distance = 0; !frontier.empty(); ++distance) {
        countAtDistance_.push_back(static_cast<long>(frontier.size()));
        std::vector<Facelets> next;
        for (const Facelets& state : frontier)
            for (const TurnTable& backward : backwards) {
                const Facelets before = Upright(Moved(state, backward));
                // Levels are finished in order, so the first arrival is the shortest.
                if (!Insert(KeyOf(before), distance + 1)) continue;
                next.push_back(before);
                if (random() % 32 == 0) sample_.push_back(inRandomOrientation(before, distance + 1));
            }
        if (next.empty())
            for (const Facelets& state : frontier) deepest_.push_back(inRandomOrientation(state, distance));
        frontier = std::move(next);
    }
}

bool AllPositions::Insert(std::uint64_t key, int distance)
{
    // Linear probing, wrapping at the end. The table never grows, so a new key needs a free slot
    // for this to stop.
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) % entries_.size()) {
        if (entries_[slot] == 0) {
            entries_[slot] = key << 5 | static_cast<std::uint64_t>(distance);
            return true;
        }
        if (entries_[slot] >> 5 == key) return false;
    }
}

int AllPositions::DistanceOf(const Facelets& state) const
{
    const std::uint64_t key = KeyOf(Upright(state));
    for (std::size_t slot = SlotOf(key); entries_[slot] != 0; slot = (slot + 1) % entries_.size())
        if (entries_[slot] >> 5 == key) return static_cast<int>(entries_[slot] & DistanceMask);
    return -1;
}

}  // namespace tesmar::testing
