#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "PictureSize.h"
#include "render/Painters.h"
#include "render/Slabs.h"
#include "turns/Engine.h"
#include "turns/Pacing.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

// The program's own picture, with the solved cube drawn and the default View.
Picture& Prepared()
{
    static Picture picture(PictureWidth, PictureHeight);
    StartEngine(picture);
    return picture;
}

void ClearPictureAlone(benchmark::State& state)
{
    const Picture& picture = Prepared();
    for (auto _ : state) {
        ClearPicture();
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(ClearPictureAlone);

// One frame of the right face turning, half way: what every animation frame costs.
void AnimationFrame(benchmark::State& state)
{
    const Picture& picture = Prepared();
    for (auto _ : state) {
        ClearPicture();
        DrawSlabXm();
        View.AxisY = {28, -92};
        View.AxisZ = {-28, -49};
        DrawSlabXp();
        View.AxisY = DefaultAxisY;
        View.AxisZ = DefaultAxisZ;
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(AnimationFrame);

void RestingDraw(benchmark::State& state)
{
    const Picture& picture = Prepared();
    for (auto _ : state) {
        ClearPicture();
        DrawRestingCube();
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(RestingDraw);

// A problem as the screen shows it at 60 Hz: every frame drawn, each shown frame held until it
// is due, as the window holds it. The time is the problem's whole duration on the screen.
void ProblemOnScreen(benchmark::State& state, void (*scramble)())
{
    Prepared();
    const auto origin = std::chrono::steady_clock::now();
    FrameBeat beat;
    SetFrameHook([&] {
        const std::int64_t now = std::chrono::nanoseconds(std::chrono::steady_clock::now() - origin).count();
        if (const auto due = beat.Due(CurrentFrame(), 60.0, now)) std::this_thread::sleep_until(origin + std::chrono::nanoseconds(*due));
    });
    for (auto _ : state) scramble();
    SetFrameHook(nullptr);
}
BENCHMARK_CAPTURE(ProblemOnScreen, easy, ScrambleEasy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProblemOnScreen, medium, ScrambleMedium)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProblemOnScreen, hard, ScrambleHard)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tesmar

BENCHMARK_MAIN();
