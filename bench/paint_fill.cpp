// A tap on the largest region of a 2048 x 2048 coloring picture, next to a plain pass that
// writes the same number of pixels: the fill's cost over the bare memory writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "games/paint/paint_pixels.h"

namespace {

constexpr int kSize = 2048;

// A frame outline, a grid of rings and a few bars: the background around them is one large
// region with many turns, like the content's pictures.
engine::Image Picture() {
    engine::Image im = engine::MakeImage(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool line = x < 32 || y < 32 || x >= kSize - 32 || y >= kSize - 32;
            const int cx = (x % 256) - 128, cy = (y % 256) - 128;
            const int r2 = cx * cx + cy * cy;
            line = line || (r2 > 60 * 60 && r2 < 76 * 76) || (x % 512 < 20 && y % 700 < 500);
            engine::SetPixel(im, x, y, {255, 255, 255, std::uint8_t(line ? 100 : 255)});
        }
    return im;
}

struct Setup {
    engine::Image picture = Picture();
    std::vector<std::uint8_t> mask = paint::BuildMask(picture);
    std::vector<std::uint8_t> pixels = paint::UnpaintedPixels(picture);
    paint::SpanFiller filler;
};

Setup& Shared() {
    static Setup s;
    return s;
}

int RegionPixels() {
    Setup& s = Shared();
    std::vector<std::uint8_t> copy = s.pixels;
    paint::SpanFiller f;
    f.Fill(copy, s.mask, kSize, kSize, 40, 40, {1, 2, 3, 255});
    int n = 0;
    for (std::size_t i = 0; i < copy.size(); i += 4) n += copy[i] == 1;
    return n;
}

void BM_FillLargestRegion(benchmark::State& state) {
    Setup& s = Shared();
    std::uint8_t shade = 0;
    for (auto _ : state) {
        const paint::RowRange rows =
            s.filler.Fill(s.pixels, s.mask, kSize, kSize, 40, 40, {++shade, 0, 0, 255});
        benchmark::DoNotOptimize(rows);
    }
    state.counters["pixels"] = RegionPixels();
}
BENCHMARK(BM_FillLargestRegion)->Unit(benchmark::kMillisecond);

void BM_PlainWriteSameCount(benchmark::State& state) {
    const int count = RegionPixels();
    std::vector<std::uint32_t> buffer(std::size_t(kSize) * kSize);
    std::uint32_t value = 0;
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.begin() + count, ++value);
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = count;
}
BENCHMARK(BM_PlainWriteSameCount)->Unit(benchmark::kMillisecond);

}  // namespace
