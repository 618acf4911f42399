#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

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

// Every position of a set asked for a hint three times over. The middle of the three is what the
// position costs, free of the odd time slice that another program takes on a shared machine;
// the slowest single hint, time slices and all, is reported beside it.
using Positions = std::vector<testing::AllPositions::Found>;

void EachHint(benchmark::State& state, const Positions& (testing::AllPositions::*set)() const)
{
    using Clock = std::chrono::steady_clock;
    const Positions& positions = (All().*set)();
    std::vector<double> middles;
    double slowest = 0;
    for (auto _ : state) {
        middles.clear();
        for (const auto& [facelets, distance] : positions) {
            std::array<double, 3> seconds{};
            for (double& run : seconds) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(FindHint(facelets));
                run = std::chrono::duration<double>(Clock::now() - start).count();
            }
            std::ranges::sort(seconds);
            middles.push_back(seconds[1]);
            slowest = std::max(slowest, seconds[2]);
        }
    }
    std::ranges::sort(middles);
    state.counters["positions"] = static_cast<double>(middles.size());
    state.counters["median_us"] = middles[middles.size() / 2] * 1e6;
    state.counters["worst_ms"] = middles.back() * 1e3;
    state.counters["slowest_single_ms"] = slowest * 1e3;
}
BENCHMARK_CAPTURE(EachHint, deepest, &testing::AllPositions::Deepest)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EachHint, sample, &testing::AllPositions::Sample)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesmar
