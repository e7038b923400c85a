// The main thread's own work of a frame of every screen, without the GL driver's: the real app
// in-process, collecting its frames without drawing them (the demos walk to the screen through
// the real input path and stop once it takes input), and for each frame the CPU side of a
// damaged redraw on the collected list: the skipped-frame check, the batches, their footprints,
// the damage tracker's comparison, the plan, which batches draw into it and their triangles
// cut to the damaged cells. Time is the main
// thread's CPU for all of it;
// redraw_ms is the damaged redraw's part (clip_ms of it cutting the touching batches to the
// damaged cells), allocs the C++ heap allocations a frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app_harness.h"
#include "engine/render/batcher.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/presented_frame.h"
#include "engine/render/rect_clipper.h"

namespace {

constexpr int kWidth = 1366, kHeight = 1024;  // the headless app's screen
constexpr int kCellSize = 16;                 // the renderer's damage cells

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What GlRenderer plans on the CPU before its GL calls, with a stencil mask (one pass).
class RedrawWork {
  public:
    void Frame(const engine::DrawList& list) {
        const engine::FrameChange change = presented_.Compare(list, kWidth, kHeight);
        benchmark::DoNotOptimize(change);
        const std::vector<engine::Batch> batches = engine::BuildBatches(list);
        footprints_.resize(batches.size());
        for (std::size_t b = 0; b < batches.size(); ++b)
            engine::FootprintOf(list, batches[b].items, kWidth, kHeight, footprints_[b]);
        engine::DamageLimits limits{.cellSize = kCellSize};
        limits.mostRects = limits.mostCalls = std::numeric_limits<std::size_t>::max();
        const engine::Damage damage =
            engine::PlanRedraw(tracker_.Next(list, kWidth, kHeight, limits.cellSize), footprints_,
                               kWidth, kHeight, limits);
        engine::DamageGrid cells(kWidth, kHeight, limits.cellSize);
        for (const engine::PixelRect& r : damage.rects) cells.Add(r);
        engine::TouchingBatches(footprints_, damage.rects, &cells, touching_);
        benchmark::DoNotOptimize(damage.rects.data());
        const double clipStart = ThreadCpuMs();
        Clip(list, batches, damage);
        clipMs += ThreadCpuMs() - clipStart;
        presented_.Remember(list, kWidth, kHeight);
    }
    double clipMs = 0;  // of it, gathering the touching batches and cutting them to the cells

  private:
    void Clip(const engine::DrawList& list, const std::vector<engine::Batch>& batches,
              const engine::Damage& damage) {
        if (damage.full || damage.rects.empty()) return;
        clipper_.SetRects(damage.rects, list.viewProjection, kWidth, kHeight, kCellSize);
        pieces_.clear();
        for (std::size_t b = 0; b < batches.size(); ++b) {
            if (!touching_[b]) continue;
            gathered_.clear();
            for (std::size_t i : batches[b].items) {
                const engine::DrawItem& item = list.items()[i];
                gathered_.insert(gathered_.end(), list.vertices().begin() + item.firstVertex,
                                 list.vertices().begin() + item.firstVertex + item.vertexCount);
            }
            clipper_.Clip(gathered_.data(), gathered_.size(), nullptr,
                          std::numeric_limits<std::size_t>::max(), pieces_);
        }
        benchmark::DoNotOptimize(pieces_.data());
    }

  private:
    engine::PresentedFrame presented_;
    engine::DamageTracker tracker_;
    std::vector<engine::Footprint> footprints_;
    std::vector<bool> touching_;
    engine::RectClipper clipper_;
    std::vector<engine::UIVertex> gathered_, pieces_;
};

// One app per process, as in bench_screen_frame: run one screen per process.
void BM_Work(benchmark::State& state, const char* demo, const char* screen) {
    AppHarness* app = AppHeldOn(state, demo, screen, /*draw=*/false);
    if (!app) return;
    RedrawWork redraw;
    double redrawMs = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::allocations.load();
        app->Step();
        const double start = ThreadCpuMs();
        redraw.Frame(app->drawList());
        redrawMs += ThreadCpuMs() - start;
        allocations += bench::allocations.load() - before;
    }
    const double frames = double(state.iterations());
    state.counters["redraw_ms"] = redrawMs / frames;
    state.counters["clip_ms"] = redraw.clipMs / frames;
    state.counters["allocs"] = double(allocations) / frames;
    state.counters["items"] = double(app->drawList().items().size());
    state.counters["vertices"] = double(app->drawList().vertices().size());
}

#define SCREEN(name, demo) \
    BENCHMARK_CAPTURE(BM_Work, name, demo, #name)->Iterations(600)->Unit(benchmark::kMillisecond)
SCREEN(Home, "");
SCREEN(GameSelect, "paint");
SCREEN(PuzzleOptions, "puzzle");
SCREEN(Puzzle, "puzzle");
SCREEN(PuzzleEnd, "puzzle");
SCREEN(PaintOptions, "paint");
SCREEN(GamePaint, "paint");
SCREEN(MemoryOptions, "memory");
SCREEN(Memory, "memory");
SCREEN(MemoryEnd, "memory");
SCREEN(DifferencesOptions, "differences");
SCREEN(Differences, "differences");
SCREEN(DifferencesEnd, "differences");

}  // namespace
