#include <benchmark/benchmark.h>

#include <vector>

#include "bench/EachTimed.h"
#include "model/Solver.h"
#include "tests/AllPositions.h"

namespace tesmar {
namespace {

// Made by the first benchmark that needs it, in a few seconds; it never asks for a hint.
const testing::AllPositions& All()
{
    static const testing::AllPositions all;
    return all;
}

// The first hint of a run makes the table the search needs, so this runs once, before the
// other hints (leave it out with a filter and it measures nothing of the kind).
void FirstHint(benchmark::State& state)
{
    const Facelets oneTurn = Moved(SolvedState, TableOf(Turn::R));
    for (auto _ : state) benchmark::DoNotOptimize(FindHint(oneTurn));
}
BENCHMARK(FirstHint)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// Every position of a set asked for a hint.
using Positions = std::vector<testing::AllPositions::Found>;

void EachHint(benchmark::State& state, const Positions& (testing::AllPositions::*set)() const)
{
    const Positions& positions = (All().*set)();
    EachTimed(state, positions.size(), [&](std::size_t i) { benchmark::DoNotOptimize(FindHint(positions[i].state)); });
    state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK_CAPTURE(EachHint, deepest, &testing::AllPositions::Deepest)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EachHint, sample, &testing::AllPositions::Sample)->Iterations(1)->Unit(benchmark::kMillisecond);

// A shortest solution and the moves that set the position, of every farthest position, where
// they take longest.
void SolveFarthest(benchmark::State& state)
{
    const Positions& positions = All().Deepest();
    EachTimed(state, positions.size(),
              [&](std::size_t i) { benchmark::DoNotOptimize(ScrambleFor(positions[i].state)); });
}
BENCHMARK(SolveFarthest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesmar
