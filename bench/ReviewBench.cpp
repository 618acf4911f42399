// Opening a review of a long history: the rows the engine makes, first while the table of every
// position's distance is still to be made and then with it made, and the review's window filled
// and painted offscreen, first as it is made and then again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <random>

#include "turns/Review.h"
#include "ui/review/Review.h"

namespace tesmar {
namespace {

constexpr int HistorySteps = 300;
constexpr int ScrambleTurns = 40;

// A problem and a history of that many turns after it, face and whole-cube turns drawn at random.
const ProblemHistory& LongHistory()
{
    static const ProblemHistory history = [] {
        std::mt19937 generator(27);
        std::uniform_int_distribution<std::size_t> anyTurn(0, AllTurns.size() - 1);
        std::uniform_int_distribution<std::size_t> anyFaceTurn(0, FaceTurns.size() - 1);
        ProblemHistory made{.problem = SolvedState, .turns = {}};
        for (int i = 0; i < ScrambleTurns; ++i)
            made.problem = Moved(made.problem, TableOf(FaceTurns[anyFaceTurn(generator)]));
        for (int i = 0; i < HistorySteps; ++i) made.turns.push_back({.turn = AllTurns[anyTurn(generator)]});
        return made;
    }();
    return history;
}

void ReviewRows(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ReviewOf(LongHistory()));
}
// The first of a run makes the table, so it runs once, before the others.
BENCHMARK(ReviewRows)->Name("FirstReviewRows")->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReviewRows)->Unit(benchmark::kMillisecond);

// The window made, filled and painted whole, as the program opens it the first time.
void NewReviewWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TReview window;
        window.Show(*ReviewOf(LongHistory()), GameView{});
        benchmark::DoNotOptimize(window.grab());
    }
}
// The first in a run includes Qt's own first use of a table and its fonts: once, before the others.
BENCHMARK(NewReviewWindow)->Name("FirstReviewWindow")->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NewReviewWindow)->Unit(benchmark::kMillisecond);

// Opened again, or following an operation: the rows made and the window filled and painted.
void ReviewWindowAgain(benchmark::State& state)
{
    TReview window;
    for (auto _ : state) {
        window.Show(*ReviewOf(LongHistory()), GameView{});
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(ReviewWindowAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesmar

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
