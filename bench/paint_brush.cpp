// The brush and the kept pictures on a 1024 x 1024 page: one frame's worth of a thick stroke
// (the points a finger's move between two frames gives), a whole stroke across the page with its
// start (the copy of the page it keeps for undo), and a painting put together with ten stamps
// for writing out; beside them a plain copy of the page's pixels as the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "games/paint/paint_pixels.h"
#include "games/paint/paint_stroke.h"
#include "games/paint/painting_export.h"

namespace {

constexpr int kSize = 1024;

// Outlines 16 pixels wide every 128 pixels, like a colouring page.
engine::Image Picture() {
    engine::Image im = engine::MakeImage(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool line = (x % 128) < 16 || (y % 128) < 16;
            engine::SetPixel(im, x, y, {255, 255, 255, std::uint8_t(line ? 100 : 255)});
        }
    return im;
}

// A wave across the page, in the touch samples a 60 Hz screen gives for a two-second stroke.
std::vector<engine::Vec2> Samples() {
    std::vector<engine::Vec2> out;
    for (int i = 0; i <= 120; ++i) {
        const float t = float(i) / 120;
        out.push_back({40 + 940 * t, 512 + 300 * std::sin(t * 12.566f)});
    }
    return out;
}

void BM_PageCopy(benchmark::State& state) {
    const std::vector<std::uint8_t> page = paint::UnpaintedPixels(Picture());
    std::vector<std::uint8_t> copy(page.size());
    for (auto _ : state) {
        copy.assign(page.begin(), page.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_PageCopy)->Unit(benchmark::kMillisecond);

void BM_ThickStrokeOneFrame(benchmark::State& state) {
    const engine::Image picture = Picture();
    const std::vector<std::uint8_t> mask = paint::BuildMask(picture);
    std::vector<std::uint8_t> page = paint::UnpaintedPixels(picture);
    const float radius = paint::BrushRadius(paint::BrushSize::Thick, kSize);
    const std::vector<engine::Vec2> samples = Samples();
    paint::StrokePainter stroke;
    stroke.Begin(page, kSize, kSize, {240, 20, 30, 255}, radius);
    std::size_t i = 0;
    for (auto _ : state) {
        // The segment between two neighbouring samples, smoothed into points a third of the
        // radius apart, as the painter draws it in one frame.
        paint::StrokeSmoother smoother(radius / 3);
        const std::size_t a = i % (samples.size() - 3);
        std::vector<engine::Vec2> points;
        for (std::size_t k = a; k < a + 4; ++k)
            for (engine::Vec2 p : smoother.Add(samples[k])) points.push_back(p);
        for (engine::Vec2 p : points) benchmark::DoNotOptimize(stroke.LineTo(page, mask, p));
        ++i;
    }
}
BENCHMARK(BM_ThickStrokeOneFrame)->Unit(benchmark::kMillisecond);

void BM_ThickStrokeAcrossThePage(benchmark::State& state) {
    const engine::Image picture = Picture();
    const std::vector<std::uint8_t> mask = paint::BuildMask(picture);
    const std::vector<std::uint8_t> unpainted = paint::UnpaintedPixels(picture);
    std::vector<std::uint8_t> page = unpainted;
    const float radius = paint::BrushRadius(paint::BrushSize::Thick, kSize);
    const std::vector<engine::Vec2> samples = Samples();
    paint::StrokePainter stroke;
    for (auto _ : state) {
        page = unpainted;
        stroke.Begin(page, kSize, kSize, {240, 20, 30, 255}, radius);
        paint::StrokeSmoother smoother(radius / 3);
        for (engine::Vec2 s : samples)
            for (engine::Vec2 p : smoother.Add(s)) stroke.LineTo(page, mask, p);
        for (engine::Vec2 p : smoother.Finish()) stroke.LineTo(page, mask, p);
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_ThickStrokeAcrossThePage)->Unit(benchmark::kMillisecond);

void BM_ComposeWithTenStamps(benchmark::State& state) {
    const engine::Image picture = Picture();
    engine::Image painting = engine::MakeImage(kSize, kSize);
    painting.rgba = paint::UnpaintedPixels(picture);
    engine::Image sprite = engine::MakeImage(256, 256);
    for (std::size_t i = 0; i < sprite.rgba.size(); i += 4) sprite.rgba[i + 3] = (i / 4) % 256;
    std::vector<paint::PlacedStamp> stamps;
    for (int i = 0; i < 10; ++i)
        stamps.push_back({&sprite, {100.0f + 80 * float(i), 500}, {145.6f, 145.6f}});
    for (auto _ : state)
        benchmark::DoNotOptimize(paint::ComposePainting(painting, picture, stamps));
}
BENCHMARK(BM_ComposeWithTenStamps)->Unit(benchmark::kMillisecond);

}  // namespace
