#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "bench/EachTimed.h"
#include "model/Notation.h"
#include "model/Solver.h"

namespace tesmar {
namespace {

std::mt19937 generator(20);

int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); }

// What the process holds in memory now, from its own accounting.
double ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    return 0;
}

// The first problem of a run makes the table of every position's distance, so this runs once,
// before the other problems (leave it out with a filter and it measures nothing of the kind).
void FirstProblem(benchmark::State& state)
{
    const double before = ResidentKiB();
    for (auto _ : state) benchmark::DoNotOptimize(PositionAtDistance(1, Uniform));
    state.counters["resident_KiB"] = ResidentKiB() - before;
}
BENCHMARK(FirstProblem)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// Draws of 2,000 random positions at the distance and of the last one, which the draw counts
// its way to longest.
void ProblemAtDistance(benchmark::State& state)
{
    const int distance = static_cast<int>(state.range(0));
    constexpr std::size_t Draws = 2000;
    // Where in 0 … n−1 each draw falls, as a fraction of n.
    std::vector<double> fractions(Draws);
    for (double& fraction : fractions) fraction = std::uniform_real_distribution<double>(0, 1)(generator);
    EachTimed(state, Draws + 1, [&](std::size_t i) {
        const auto fixed = [&](int n) { return i == Draws ? n - 1 : static_cast<int>(fractions[i] * n); };
        benchmark::DoNotOptimize(PositionAtDistance(distance, fixed));
    });
}
BENCHMARK(ProblemAtDistance)->DenseRange(1, FarthestDistance)->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest text taken: the most moves, each a half turn the other way, and the rest of the
// characters ideographic spaces, which take three bytes each.
std::string LongestNotation()
{
    std::string text;
    for (int move = 0; move < MostNotationMoves; ++move) text += "R2’";
    const int characters = MostNotationMoves * 3;
    for (int space = characters; space < MostNotationCharacters; ++space) text += "\u3000";
    return text;
}

void ParseAndPlayLongest(benchmark::State& state)
{
    const std::string text = LongestNotation();
    std::size_t quarterTurns = 0;
    for (auto _ : state) {
        const auto parsed = ParseNotation(text);
        const std::vector<Move>& moves = std::get<std::vector<Move>>(parsed);
        quarterTurns = moves.size();
        benchmark::DoNotOptimize(Moved(SolvedState, moves));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["quarter_turns"] = static_cast<double>(quarterTurns);
}
BENCHMARK(ParseAndPlayLongest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tesmar
