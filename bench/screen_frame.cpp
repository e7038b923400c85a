// A frame of every screen of the real app (built from its templates, drawn on the offscreen GL
// context, software-rendered by llvmpipe where there is no GPU): the demos walk there through
// the real input path and stop once the screen takes input. Time is the whole frame (update,
// draw list, GL submission and present); drawcalls is the renderer's count for the frame,
// redrawn the share of the screen drawn again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app_harness.h"

namespace {

// One app per process (AppHeldOn): run one screen per process with --benchmark_filter; a fixed
// count of iterations makes the library call each benchmark once.
void BM_Frame(benchmark::State& state, const char* demo, const char* screen) {
    AppHarness* app = AppHeldOn(state, demo, screen, /*draw=*/true);
    if (!app) return;
    double redrawn = 0;
    long rendered = 0;
    for (auto _ : state) {
        app->Step();
        if (!app->rendered()) continue;
        redrawn += app->redrawnShare();
        ++rendered;
    }
    state.counters["drawcalls"] = app->drawCalls();
    // The mean share of the screen cleared and drawn again by a rendered frame.
    state.counters["redrawn"] = rendered ? redrawn / double(rendered) : 0;
}

BENCHMARK_CAPTURE(BM_Frame, Home, "", "Home")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, GameSelect, "paint", "GameSelect")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, PuzzleOptions, "puzzle", "PuzzleOptions")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Puzzle, "puzzle", "Puzzle")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, PuzzleEnd, "puzzle", "PuzzleEnd")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, PaintOptions, "paint", "PaintOptions")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, GamePaint, "paint", "GamePaint")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, MemoryOptions, "memory", "MemoryOptions")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Memory, "memory", "Memory")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, MemoryEnd, "memory", "MemoryEnd")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, DifferencesOptions, "differences", "DifferencesOptions")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Differences, "differences", "Differences")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, DifferencesEnd, "differences", "DifferencesEnd")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
