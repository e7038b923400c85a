// Start-up to the first interactive Home frame, in-process and headless: window, GL context,
// content and store, the splash scene, its frames and the frame in which Home takes input (the
// longest frame also counts the fade that follows, until the splash scene is gone). The
// splash's own frames (four, then its fixed delay: 149 at 60 a second) are left out of the
// manual time unless Home takes input in one of them; what comes after them is timed. Each
// iteration starts the app afresh in the same process (the app's state belongs to its runtime),
// so one run of the program gives several samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app_harness.h"

namespace {

using Clock = std::chrono::steady_clock;

// Four counted frames, then the 2.4 s delay at 60 frames a second.
constexpr int kSplashOwnFrames = 5 + 144;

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
        int frames = 0;
        while (!app.Interactive("Home") && frames < 5000) {
            const auto f0 = Clock::now();
            app.Step();
            const double frame = std::chrono::duration<double>(Clock::now() - f0).count();
            longestFrame = std::max(longestFrame, frame);
            paced += std::max(frame, kDisplayFrame);
            ++frames;
            if (frames > kSplashOwnFrames || app.Interactive("Home")) timed += frame;
        }
        splashFrames = std::min(frames, kSplashOwnFrames);
        laterFrames = frames - splashFrames;
        // The fade goes on with Home taking input: its frames count for the longest, untimed.
        while (app.runtime().scenes().IsLoaded(kSplashSceneIndex) && frames++ < 5000) {
            const auto f0 = Clock::now();
            app.Step();
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(Clock::now() - f0).count());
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
