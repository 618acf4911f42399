#include <benchmark/benchmark.h>

#include "PictureSize.h"
#include "render/Painters.h"
#include "render/Slabs.h"

namespace tesmar {
namespace {

// The program's own picture, with the solved cube drawn and the default View.
Picture& Prepared()
{
    static Picture picture(PictureWidth, PictureHeight);
    AttachPicture(picture);
    ClearPicture();
    InitView(picture.Width(), picture.Height());
    ResetCube();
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

}  // namespace
}  // namespace tesmar

BENCHMARK_MAIN();
