// One frame of 10,000 live behaviours with per-frame hooks; steady state must not allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace {

class Accumulator : public engine::Behaviour {
  public:
    float sum = 0;

  protected:
    void OnFrame() override { sum += clock().deltaTime(); }
};

void BM_RunFrame10kBehaviours(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime rt;
    engine::Scene& scene = rt.scenes().activeScene();
    // Spread over 100 parents so the hierarchy is not a flat list.
    for (int p = 0; p < count / 100; ++p) {
        engine::SceneObject& parent = scene.CreateRoot("group");
        for (int i = 0; i < 100; ++i) parent.CreateChild("item").AddBehaviour<Accumulator>();
    }
    // Warm up: first frames run and every list reaches its steady size.
    for (int i = 0; i < 3; ++i) rt.RunFrame(1 / 60.0);

    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.RunFrame(1 / 60.0);
        ++frames;
    }
    const long long allocations = bench::allocations.load() - before;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["behaviours"] = static_cast<double>(rt.liveBehaviourCount());
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    if (allocations != 0) state.SkipWithError("RunFrame allocated in steady state");
}
BENCHMARK(BM_RunFrame10kBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
