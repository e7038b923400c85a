// Start-up to the first interactive Home frame, in-process and headless: window, GL context,
// content and store, the splash scene, the main scene's build and the frames until Home takes
// input. The splash's fixed delay is left out: frames that end before the main scene is loaded
// are not timed. Each iteration starts the app afresh in the same process (the app's state
// belongs to its runtime), so one run of the program gives several samples.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app_harness.h"

namespace {

using Clock = std::chrono::steady_clock;

bool SplashShowing(engine::Runtime& rt) {
    return !rt.scenes().IsLoaded(kMainSceneIndex);
}

void BM_StartToInteractiveHome(benchmark::State& state) {
    int splashFrames = 0, laterFrames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        AppHarness app("");
        if (!app.ok()) {
            state.SkipWithError("the app did not start");
            return;
        }
        double timed = std::chrono::duration<double>(Clock::now() - t0).count();
        splashFrames = laterFrames = 0;
        while (!app.Interactive("Home") && splashFrames + laterFrames < 5000) {
            const auto f0 = Clock::now();
            app.Step();
            if (SplashShowing(app.runtime())) {
                ++splashFrames;
            } else {
                timed += std::chrono::duration<double>(Clock::now() - f0).count();
                ++laterFrames;
            }
        }
        // Manual time: closing the window and store afterwards is not start-up.
        state.SetIterationTime(timed);
    }
    state.counters["splash_frames"] = splashFrames;
    state.counters["frames_after_splash"] = laterFrames;
}
BENCHMARK(BM_StartToInteractiveHome)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
