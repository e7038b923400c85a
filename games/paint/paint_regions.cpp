/*
 * Finds the separate patches of a fill mask and a point inside each. A first pass floods each
 * patch with its own label while summing coordinates; a second compares every labelled pixel with
 * its patch's centroid and keeps the nearest. Patches join through four neighbours, as in
 * SpanFiller, so a fill from the point covers the same patch.
 */
#include "games/paint/paint_regions.h"

#include <limits>

namespace paint {

std::vector<RegionSpot> FindRegions(std::span<const std::uint8_t> mask, int width, int height,
                                    int minPixels) {
    const std::size_t count = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
    // A longer mask is accepted and its surplus ignored; a shorter one would be read past its end.
    if (mask.size() < count || count == 0) return {};
    // Region of each pixel, -1 off the mask or not reached yet.
    std::vector<int> label(count, -1);
    struct Sum {
        double x = 0, y = 0;
        int n = 0;
    };
    std::vector<Sum> sums;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < count; ++start) {
        if (!mask[start] || label[start] >= 0) continue;
        const int region = int(sums.size());
        Sum sum;
        label[start] = region;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
            sum.x += x;
            sum.y += y;
            ++sum.n;
            const auto visit = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
                const std::size_t j = std::size_t(ny) * std::size_t(width) + std::size_t(nx);
                if (mask[j] && label[j] < 0) {
                    // Labelled when pushed, not when popped, so no pixel enters the stack twice or
                    // is counted twice.
                    label[j] = region;
                    stack.push_back(j);
                }
            };
            visit(x - 1, y);
            visit(x + 1, y);
            visit(x, y - 1);
            visit(x, y + 1);
        }
        sums.push_back(sum);
    }
    std::vector<RegionSpot> spots(sums.size());
    std::vector<double> best(sums.size(), std::numeric_limits<double>::max());
    for (std::size_t i = 0; i < count; ++i) {
        const int region = label[i];
        if (region < 0) continue;
        const Sum& s = sums[std::size_t(region)];
        const double x = double(i % std::size_t(width)), y = double(i / std::size_t(width));
        const double dx = x - s.x / s.n, dy = y - s.y / s.n;
        // The strict comparison keeps the first pixel on a tie. A 3 x 3 ring with an open middle
        // has its centroid at (1, 1), off the mask; four pixels lie at distance 1 and (1, 0) wins.
        if (const double d = dx * dx + dy * dy; d < best[std::size_t(region)]) {
            best[std::size_t(region)] = d;
            spots[std::size_t(region)] = {{float(x), float(y)}, s.n};
        }
    }
    // Small regions go last, because until here the labels serve as indexes into spots.
    std::erase_if(spots, [minPixels](const RegionSpot& s) { return s.size < minPixels; });
    return spots;
}

}  // namespace paint
