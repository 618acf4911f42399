#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "PictureSize.h"
#include "render/FaceMap.h"
#include "render/Painters.h"
#include "render/Slabs.h"
#include "turns/Engine.h"
#include "turns/Game.h"
#include "turns/Pacing.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

// The program's own picture at a device pixel ratio, with the solved cube drawn and the
// default View scaled to it, letters on the facelets or not.
Picture& Prepared(double ratio = 1.0, bool letters = false)
{
    static std::optional<Picture> picture;
    picture.emplace(PictureWidth, PictureHeight, ratio);
    ShowLetters(letters);
    StartEngine(*picture);
    return *picture;
}

// The benchmarks of drawing run at the ratios of today's screens, given in hundredths; those of
// the cube, with the letters off and on.
const std::vector<std::int64_t> Ratios{100, 150, 200};
void AtEachRatio(benchmark::internal::Benchmark* benchmark) { benchmark->ArgName("ratio%")->ArgsProduct({Ratios}); }
void AtEachRatioWithLetters(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"ratio%", "letters"})->ArgsProduct({Ratios, {0, 1}});
}
double RatioOf(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 100.0; }
Picture& PreparedFor(const benchmark::State& state) { return Prepared(RatioOf(state), state.range(1) != 0); }

void ClearPictureAlone(benchmark::State& state)
{
    const Picture& picture = Prepared(RatioOf(state));
    for (auto _ : state) {
        ClearPicture();
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(ClearPictureAlone)->Apply(AtEachRatio);

// One frame of the right face turning, half way: what every animation frame costs.
void AnimationFrame(benchmark::State& state)
{
    const Picture& picture = PreparedFor(state);
    const ViewState atRest = View;
    const ScreenVector turnedY = ToDevicePixels({28, -92}, picture.Ratio());
    const ScreenVector turnedZ = ToDevicePixels({-28, -49}, picture.Ratio());
    for (auto _ : state) {
        ClearPicture();
        DrawSlabXm();
        View.AxisY = turnedY;
        View.AxisZ = turnedZ;
        DrawSlabXp();
        View = atRest;
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(AnimationFrame)->Apply(AtEachRatioWithLetters);

void RestingDraw(benchmark::State& state)
{
    const Picture& picture = PreparedFor(state);
    for (auto _ : state) {
        ClearPicture();
        DrawRestingCube();
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(RestingDraw)->Apply(AtEachRatioWithLetters);

// Two whole turns, their frames and then their cube at rest: as the game plays them, there and back
// so that its cube stays the same, and as a replay shows a turn again, of facelets the game does
// not hold.
void GameTurn(benchmark::State& state)
{
    Prepared(RatioOf(state));
    for (auto _ : state) {
        PlayTurn(Turn::R);
        PlayTurn(Turn::R, Direction::Backward);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(GameTurn)->Apply(AtEachRatio)->Unit(benchmark::kMillisecond);

void ReplayTurn(benchmark::State& state)
{
    Prepared(RatioOf(state));
    const Move turn{.turn = Turn::R};
    const Facelets shown = Moved(SolvedState, TableOf(Turn::F));
    const auto showTurn = [&] {
        MotionFrames frames(shown, std::span(&turn, 1), NormalFrameCount, false);
        while (frames.DrawNext()) {
        }
    };
    for (auto _ : state) {
        showTurn();
        showTurn();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ReplayTurn)->Apply(AtEachRatio)->Unit(benchmark::kMillisecond);

// What every request returns beside what it did, the game as it then stands, once a problem has
// had this many turns: made once a request, against the milliseconds of a turn.
void StandingAfterTurns(benchmark::State& state)
{
    Prepared();
    Game game;
    game.NewProblemFrom("R U F");
    for (std::int64_t turn = 0; turn < state.range(0); ++turn)
        game.PlayerTurn(AllTurns[static_cast<std::size_t>(turn) % AllTurns.size()]);
    game.MotionEnded();
    for (auto _ : state) benchmark::DoNotOptimize(game.CurrentStanding());
}
BENCHMARK(StandingAfterTurns)->ArgName("turns")->Arg(0)->Arg(300);

// The map of the faces, made once, at the first press or the first move over the picture.
void FaceMapMade(benchmark::State& state)
{
    Picture& picture = Prepared(RatioOf(state));
    for (auto _ : state) {
        const FaceMap faces(picture);
        benchmark::DoNotOptimize(faces.Bytes());
    }
    state.counters["bytes"] = static_cast<double>(FaceMap(picture).Bytes());
}
BENCHMARK(FaceMapMade)->Apply(AtEachRatio);

// What a click costs: the face under each of its press and release, and the face's edge,
// marked at the press. The points are spread over the whole picture, one in 7 rows.
void FaceUnderAClick(benchmark::State& state)
{
    const FaceMap faces(Prepared(RatioOf(state)));
    std::vector<std::pair<double, double>> points;
    for (int y = 0; y < PictureHeight; y += 7)
        for (int x = 0; x < PictureWidth; ++x) points.emplace_back(x + 0.5, y + 0.5);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto [x, y] = points[next++ % points.size()];
        benchmark::DoNotOptimize(faces.FaceAt(x, y, 0.5, 0.5));
    }
}
BENCHMARK(FaceUnderAClick)->Apply(AtEachRatio);

void FaceEdgeMarked(benchmark::State& state)
{
    const FaceMap faces(Prepared(RatioOf(state)));
    const int thickness = ToDevicePixels(MarkedEdgeWidth, RatioOf(state));
    int face = 0;
    for (auto _ : state) benchmark::DoNotOptimize(faces.Edge(face++ % 6, thickness));
}
BENCHMARK(FaceEdgeMarked)->Apply(AtEachRatio)->Unit(benchmark::kMillisecond);

// A problem as the screen shows it at 60 Hz: every frame drawn, each shown frame held until it
// is due, as the window holds it. The time is the problem's whole duration on the screen.
void ProblemOnScreen(benchmark::State& state, Level level)
{
    Prepared();
    Game game;
    const auto origin = std::chrono::steady_clock::now();
    FrameBeat beat;
    for (auto _ : state) {
        game.NewProblemOfLevel(level);
        for (const GameMotion& motion : game.TakeMotions()) {
            MotionFrames frames(motion.motion);
            while (const std::optional<FrameProgress> progress = frames.DrawNext()) {
                const std::int64_t now = std::chrono::nanoseconds(std::chrono::steady_clock::now() - origin).count();
                if (const auto due = beat.Due(*progress, 60.0, now))
                    std::this_thread::sleep_until(origin + std::chrono::nanoseconds(*due));
            }
        }
    }
}
BENCHMARK_CAPTURE(ProblemOnScreen, easy, Level::Easy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProblemOnScreen, medium, Level::Medium)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProblemOnScreen, hard, Level::Hard)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tesmar

BENCHMARK_MAIN();
