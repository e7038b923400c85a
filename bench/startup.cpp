// Start-up to the first interactive Home frame, in-process and headless: window, GL context,
// content and store, the splash scene, the main scene's build and the frames until Home takes
// input. The splash's fixed delay is left out: frames that end before the main scene is loaded
// are not timed. Each iteration starts the app afresh in the same process (the app's state
// belongs to its runtime), so one run of the program gives several samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app_harness.h"

namespace {

using Clock = std::chrono::steady_clock;

bool SplashShowing(engine::Runtime& rt) {
    return !rt.scenes().IsLoaded(kMainSceneIndex);
}

void BM_StartToInteractiveHome(benchmark::State& state) {
    constexpr double kDisplayFrame = 1.0 / 60.0;
    int splashFrames = 0, laterFrames = 0;
    double longestFrame = 0, paced = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        AppHarness app("");
        if (!app.ok()) {
            state.SkipWithError("the app did not start");
            return;
        }
        double timed = std::chrono::duration<double>(Clock::now() - t0).count();
        splashFrames = laterFrames = 0;
        longestFrame = 0;
        // Launch to Home on a 60 Hz display: a frame lasts its work, and at least a display frame.
        paced = timed;
        while (!app.Interactive("Home") && splashFrames + laterFrames < 5000) {
            const auto f0 = Clock::now();
            app.Step();
            const double frame = std::chrono::duration<double>(Clock::now() - f0).count();
            longestFrame = std::max(longestFrame, frame);
            paced += std::max(frame, kDisplayFrame);
            if (SplashShowing(app.runtime())) {
                ++splashFrames;
            } else {
                timed += frame;
                ++laterFrames;
            }
        }
        // Manual time: closing the window and store afterwards is not start-up.
        state.SetIterationTime(timed);
    }
    state.counters["splash_frames"] = splashFrames;
    state.counters["frames_after_splash"] = laterFrames;
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["paced_launch_to_home_ms"] = paced * 1000;
}
BENCHMARK(BM_StartToInteractiveHome)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
