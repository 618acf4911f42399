#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <vector>

namespace tesmar {

// Each of `count` calls, call(0) … call(count − 1), timed three times over. The middle of the
// three is what the call costs, free of the odd time slice that another program takes on a
// shared machine; the slowest single run, time slices and all, is reported beside it.
template <typename Call>
void EachTimed(benchmark::State& state, std::size_t count, Call call)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> middles;
    double slowest = 0;
    for (auto _ : state) {
        middles.clear();
        for (std::size_t i = 0; i < count; ++i) {
            std::array<double, 3> seconds{};
            for (double& run : seconds) {
                const Clock::time_point start = Clock::now();
                call(i);
                run = std::chrono::duration<double>(Clock::now() - start).count();
            }
            std::ranges::sort(seconds);
            middles.push_back(seconds[1]);
            slowest = std::max(slowest, seconds[2]);
        }
    }
    std::ranges::sort(middles);
    state.counters["median_us"] = middles[middles.size() / 2] * 1e6;
    state.counters["worst_ms"] = middles.back() * 1e3;
    state.counters["slowest_single_ms"] = slowest * 1e3;
}

}  // namespace tesmar
