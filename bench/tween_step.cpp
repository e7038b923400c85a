// 10,000 running tweens stepped per frame, against a plain loop that only evaluates the curve
// and writes a vector. Also counts heap allocations per frame (must be zero in steady state).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tween/tween.h"

namespace {

// Both benchmarks handle this many values per iteration and report the same per-tween time, so
// their results can be compared directly. BM_TweenStep runs whole runtime frames over a scene with
// one tween per object; BM_PlainCurveLoop does the same blend over flat arrays with no runtime,
// which leaves the engine's overhead as the difference.
constexpr int kTweens = 10000;

void BM_TweenStep(benchmark::State& state) {
    engine::Runtime runtime(1);
    runtime.scenes().Register(0, "bench", [](engine::Scene&) {});
    engine::Scene* scene = runtime.scenes().LoadScene(0);
    for (int i = 0; i < kTweens; ++i) {
        engine::SceneObject& o = scene->CreateRoot("o");
        tween::Config c = tween::NewConfig();
        // Endless, so every step of the benchmark blends.
        c.Property(tween::Property::localPosition, engine::Vec3(100, float(i), 0))
            .Ease(tween::EaseType::CubicEaseInOut)
            .Loops(-1, tween::LoopType::Yoyo);
        tween::Start(&o, 1.0f, c);
    }
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60.0);  // past the delay step
    long long allocations = 0;
    for (auto _ : state) {
        // Read on both sides of the frame inside the loop, so allocations from building the scene
        // and from the warm-up frames are not counted.
        const long long before = bench::allocations.load();
        runtime.RunFrame(1.0 / 60.0);
        allocations += bench::allocations.load() - before;
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    // The rate is tweens per second, and kInvert turns it into seconds per tween: 1,000 iterations
    // in 0.1 s are 10,000,000 steps, or 100,000,000 a second, shown as 10n.
    state.counters["ns_per_tween_step"] =
        benchmark::Counter(double(kTweens) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

void BM_PlainCurveLoop(benchmark::State& state) {
    std::vector<engine::Vec3> values(kTweens), starts(kTweens), ends(kTweens);
    for (int i = 0; i < kTweens; ++i) ends[i] = engine::Vec3(100, float(i), 0);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        // Keeps t within 0 to 1, the curve's range: 0.99 plus a step is about 1.007 and wraps to
        // 0.007. It jumps back to the start instead of reversing as the Yoyo tweens do.
        if (t > 1) t -= 1;
        for (int i = 0; i < kTweens; ++i) {
            // Asked for once per element although t is the same for all, so the baseline includes
            // a curve evaluation per tween.
            const float e = tween::Ease(tween::EaseType::CubicEaseInOut, t);
            values[i] = starts[i] + (ends[i] - starts[i]) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["ns_per_tween_step"] =
        benchmark::Counter(double(kTweens) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainCurveLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
