#pragma once

#include <cstdint>
#include <vector>

#include "model/Cube.h"

namespace tesmar::testing {

// The tables that turn a cube to each of the 24 ways it can face.
const std::vector<TurnTable>& AllOrientations();

// Every position of the cube up to orientation, with the fewest face turns (L, R, O, T, B, F,
// clockwise) that solve it, found by a breadth-first search backwards from the solved cube over
// facelet states, straight from the turn tables. It takes a few seconds and some 140 MB.
class AllPositions {
public:
    AllPositions();

    // Of a permutation in any orientation; -1 when the search never reached it.
    int DistanceOf(const Facelets& state) const;

    // How many positions lie at each distance, from 0 up to the deepest.
    const std::vector<long>& CountAtDistance() const { return countAtDistance_; }

    struct Found {
        Facelets state;
        int distance;
    };
    // Each in a random one of the 24 orientations.
    const std::vector<Found>& Deepest() const { return deepest_; }
    // Each position with a chance of one in 32, the solved cube always, nearest first.
    const std::vector<Found>& Sample() const { return sample_; }

private:
    bool Insert(std::uint64_t key, int distance);

    // Open addressing; an entry is key << 5 | distance, 0 when empty.
    std::vector<std::uint64_t> entries_;
    std::vector<long> countAtDistance_;
    std::vector<Found> deepest_;
    std::vector<Found> sample_;
};

}  // namespace tesmar::testing
