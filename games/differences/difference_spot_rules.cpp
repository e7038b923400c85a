/*
 * Turns the color-coded reference map into points to tap and lays an even grid of spots around
 * them. DifferenceCentres reads the first byte of each map pixel and gives at most one point per
 * slot; a caller picks the points still in play and passes them to SpotGrid, which chooses the
 * grid. Neither function keeps state, and both work in fractions of the picture.
 */
#include "games/differences/difference_spot_rules.h"

#include <algorithm>
#include <limits>

#include "engine/render/texture.h"
#include "games/differences/reference_map.h"

namespace differences {
namespace {

struct GridSize {
    int columns, rows;
};
// Coarse to fine, because SpotGrid takes the first grid that fits; the last entry is its fallback.
constexpr GridSize kGrids[] = {{4, 3}, {5, 4}, {6, 4}, {8, 6}, {10, 8}};

}  // namespace

std::vector<std::optional<engine::Vec2>> DifferenceCentres(const engine::Texture* reference,
                                                           int slots) {
    std::vector<std::optional<engine::Vec2>> centres(std::size_t(std::max(slots, 0)));
    // The result still has one empty entry per slot, so callers can index it by slot without a
    // map.
    if (!reference || !reference->data() || slots <= 0) return centres;
    const int w = reference->width(), h = reference->height();
    const std::uint8_t* rgba = reference->data();
    struct Sum {
        double x = 0, y = 0;
        int n = 0;
    };
    std::vector<Sum> sums(centres.size());
    const auto slotAt = [&](int x, int y) {
        return SlotOfCode(rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (auto slot = slotAt(x, y); slot && *slot < slots) {
                Sum& s = sums[std::size_t(*slot)];
                s.x += x, s.y += y, ++s.n;
            }
    std::vector<double> best(centres.size(), std::numeric_limits<double>::max());
    // The centroid of a ring or of two patches can lie outside the code, so a second pass looks
    // for the coded pixel nearest to it. On a tie the first one scanned stays.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (auto slot = slotAt(x, y); slot && *slot < slots) {
                const std::size_t i = std::size_t(*slot);
                const double dx = x - sums[i].x / sums[i].n, dy = y - sums[i].y / sums[i].n;
                if (const double d = dx * dx + dy * dy; d < best[i]) {
                    best[i] = d;
                    // The middle of the pixel, read back by CheckReference's truncation.
                    centres[i] = engine::Vec2{(float(x) + 0.5f) / float(std::max(1, w - 1)),
                                              (float(y) + 0.5f) / float(std::max(1, h - 1))};
                }
            }
    // The last column overshoots: with w = 100, x = 99 gives 99.5 / 99, which is cut to 1.
    for (auto& c : centres)
        if (c) *c = {std::min(c->x, 1.0f), std::min(c->y, 1.0f)};
    return centres;
}

std::vector<Spot> SpotGrid(std::span<const engine::Vec2> differences) {
    const auto cellOf = [](engine::Vec2 p, int columns, int rows) {
        // A point on the far edge belongs to the last column: with 4 columns, p.x = 1 gives 4,
        // clamped to 3.
        const int c = std::clamp(int(p.x * float(columns)), 0, columns - 1);
        const int r = std::clamp(int(p.y * float(rows)), 0, rows - 1);
        return r * columns + c;
    };
    for (const GridSize& grid : kGrids) {
        std::vector<std::optional<engine::Vec2>> taps(std::size_t(grid.columns * grid.rows));
        bool shared = false;
        for (const engine::Vec2& p : differences) {
            auto& tap = taps[std::size_t(cellOf(p, grid.columns, grid.rows))];
            shared = shared || tap.has_value();
            if (!tap) tap = p;
        }
        // Two differences in one cell send the search on to a finer grid. The finest is used
        // regardless, and a shared cell there taps the first difference listed.
        if (shared && &grid != &kGrids[std::size(kGrids) - 1]) continue;
        std::vector<Spot> spots;
        const float w = 1.0f / float(grid.columns), h = 1.0f / float(grid.rows);
        // Y grows upwards, so the top row is the one with the highest index.
        for (int r = grid.rows - 1; r >= 0; --r)
            for (int c = 0; c < grid.columns; ++c) {
                const engine::RectF cell{float(c) * w, float(r) * h, w, h};
                const auto& tap = taps[std::size_t(r * grid.columns + c)];
                spots.push_back({cell, tap ? *tap : cell.center()});
            }
        return spots;
    }
    return {};
}

}  // namespace differences
