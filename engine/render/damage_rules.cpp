/*
 * Turns world geometry into pixel rectangles and reduces what changed between two frames to a
 * short list of rectangles to redraw. Clips round to pixel centres while bounds round outward, so
 * damage comes out too large rather than too small. The grid collects rectangles as dirty cells
 * and gives back runs of them; MergeRects then trades extra area for fewer passes, asking a
 * callback what each rectangle costs in calls. Footprints hold a batch's pixels as several small
 * rectangles, and the touch tests on them supply that count. Apart from the grid's cells, nothing
 * is kept between calls.
 */
#include "engine/render/damage_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Takes the point at z = 0, so the matrix's third column plays no part. With w at zero or below
// the division has no usable result, and callers fall back to the whole screen.
std::optional<Vec2> ToPixels(const Mat4& m, float x, float y, int width, int height) {
    const float* a = m.m;
    const float cx = a[0] * x + a[4] * y + a[12];
    const float cy = a[1] * x + a[5] * y + a[13];
    const float cw = a[3] * x + a[7] * y + a[15];
    if (!(cw > 0)) return std::nullopt;
    // The range -1..1 becomes 0..width: on 800 pixels, 0.5 lands at 600.
    return Vec2{(cx / cw * 0.5f + 0.5f) * width, (cy / cw * 0.5f + 0.5f) * height};
}

// The clamp comes before the cast because converting a double outside int's range is undefined.
// Half the range leaves room for the one-pixel margins callers add afterwards.
int ToInt(double v) {
    return int(std::clamp(v, double(std::numeric_limits<int>::min() / 2),
                          double(std::numeric_limits<int>::max() / 2)));
}

}  // namespace

// Rectangles that lie apart give inverted corners, not a normalised zero rectangle, so test the
// result with empty() rather than against PixelRect{}.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelRect Bound(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle can still carry corners, inverted ones from Intersect for instance, which
    // min and max would pull into the box.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Edges at 10.4 and 20.6 give x0 = 10 and x1 = 21, since the centres 10.5 and 20.5 are both
// inside. The result is not cut to the screen and may reach past it.
PixelRect ClipToPixels(const ClipRect& clip, const Mat4& viewProjection, int width, int height) {
    const auto a = ToPixels(viewProjection, clip.xMin, clip.yMin, width, height);
    const auto b = ToPixels(viewProjection, clip.xMax, clip.yMax, width, height);
    if (!a || !b) return {0, 0, width, height};
    // A pixel is inside when its centre is, as for the triangles themselves.
    return {ToInt(std::lround(std::min(a->x, b->x))), ToInt(std::lround(std::min(a->y, b->y))),
            ToInt(std::lround(std::max(a->x, b->x))), ToInt(std::lround(std::max(a->y, b->y)))};
}

PixelRect BoundsToPixels(const ClipRect& bounds, const Mat4& viewProjection, int width,
                         int height) {
    const PixelRect screen{0, 0, width, height};
    const auto a = ToPixels(viewProjection, bounds.xMin, bounds.yMin, width, height);
    const auto b = ToPixels(viewProjection, bounds.xMax, bounds.yMax, width, height);
    if (!a || !b) return screen;
    float xMin = std::min(a->x, b->x), xMax = std::max(a->x, b->x);
    float yMin = std::min(a->y, b->y), yMax = std::max(a->y, b->y);
    // A view that neither turns nor tilts maps the other two corners onto these two's x and y.
    const float* m = viewProjection.m;
    if (m[1] != 0 || m[4] != 0 || m[3] != 0 || m[7] != 0) {
        // Once the view turns or tilts, an extreme may sit on any corner, so all four are needed.
        const auto c = ToPixels(viewProjection, bounds.xMin, bounds.yMax, width, height);
        const auto d = ToPixels(viewProjection, bounds.xMax, bounds.yMin, width, height);
        if (!c || !d) return screen;
        xMin = std::min({xMin, c->x, d->x}), xMax = std::max({xMax, c->x, d->x});
        yMin = std::min({yMin, c->y, d->y}), yMax = std::max({yMax, c->y, d->y});
    }
    // Rounds outward and then adds the spare pixel: 10.4 to 20.6 becomes 9 to 22, where
    // ClipToPixels would give 10 to 21.
    const PixelRect r{ToInt(std::floor(xMin)) - 1, ToInt(std::floor(yMin)) - 1,
                      ToInt(std::ceil(xMax)) + 1, ToInt(std::ceil(yMax)) + 1};
    return Intersect(r, screen);
}

PixelRect VerticesToPixels(const UIVertex* v, std::size_t count, const Mat4& viewProjection,
                           int width, int height) {
    // The box below starts from the first vertex, so there must be one; none gives an empty
    // rectangle.
    if (count == 0) return {};
    ClipRect r{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (std::size_t k = 1; k < count; ++k)
        r = {std::min(r.xMin, v[k].position.x), std::min(r.yMin, v[k].position.y),
             std::max(r.xMax, v[k].position.x), std::max(r.yMax, v[k].position.y)};
    return BoundsToPixels(r, viewProjection, width, height);
}

// Two cursors walk the lists greedily, and each round advances at least one of them, so the loop
// ends. The match is not the longest possible, only a cheap one. With old A B C and new A X B C, B
// meets X, the search finds B one place further on in the new list, and X alone stays unshared.
ItemMatch MatchInOrder(std::size_t oldCount, std::size_t newCount,
                       const std::function<bool(std::size_t, std::size_t)>& same,
                       std::size_t lookahead) {
    ItemMatch m{std::vector<bool>(oldCount, false), std::vector<bool>(newCount, false), {}};
    std::size_t i = 0, j = 0;
    while (i < oldCount && j < newCount) {
        if (same(i, j)) {
            m.oldShared[i++] = true;
            m.newShared[j++] = true;
            continue;
        }
        // An item changed in place is the commonest case: the next ones line up again.
        if (i + 1 < oldCount && j + 1 < newCount && same(i + 1, j + 1)) {
            m.replaced.emplace_back(i++, j++);
            continue;
        }
        // The nearest realignment wins, and at equal distance a removal is tried before an
        // insertion. Items skipped over keep their false flags and so count as gone or new.
        std::size_t skip = 1;
        for (; skip <= lookahead; ++skip) {
            if (i + skip < oldCount && same(i + skip, j)) {  // old items removed
                i += skip;
                break;
            }
            if (j + skip < newCount && same(i, j + skip)) {  // new items inserted
                j += skip;
                break;
            }
        }
        // The counter passes `lookahead` only when neither search broke out of the loop.
        if (skip > lookahead) m.replaced.emplace_back(i++, j++);  // both changed
    }
    // Whatever remains of the longer list was never visited and stays unshared, without a
    // `replaced` partner.
    return m;
}

// The sizes are clamped first because the later members are computed from them, and a cell of at
// least 1 keeps the division valid. Counts round up: 100 pixels in cells of 32 make 4 columns, the
// last only 4 pixels wide.
DamageGrid::DamageGrid(int width, int height, int cellSize)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cell_(std::max(cellSize, 1)),
      columns_((width_ + cell_ - 1) / cell_),
      rows_((height_ + cell_ - 1) / cell_),
      dirty_(std::size_t(columns_) * rows_, false) {}

void DamageGrid::Add(const PixelRect& rect) {
    // Cutting to the screen first keeps the cell indices inside dirty_.
    const PixelRect r = Intersect(rect, {0, 0, width_, height_});
    if (r.empty()) return;
    // The far edges are exclusive, hence the - 1: with cells of 32, pixels 0 to 32 mark column 0
    // alone.
    for (int row = r.y0 / cell_; row <= (r.y1 - 1) / cell_; ++row)
        for (int column = r.x0 / cell_; column <= (r.x1 - 1) / cell_; ++column)
            dirty_[std::size_t(row) * columns_ + column] = true;
}

// Answers by whole cells, so it can be true where the damage lies elsewhere in the same cell. That
// makes it good for ruling out, not for an exact test.
bool DamageGrid::Touches(const PixelRect& rect) const {
    const PixelRect r = Intersect(rect, {0, 0, width_, height_});
    if (r.empty()) return false;
    for (int row = r.y0 / cell_; row <= (r.y1 - 1) / cell_; ++row)
        for (int column = r.x0 / cell_; column <= (r.x1 - 1) / cell_; ++column)
            if (dirty_[std::size_t(row) * columns_ + column]) return true;
    return false;
}

// Goes through the rows from the bottom, and a run grows upward only while the next row has one
// with exactly the same columns. With cells of 32, columns 1 and 2 dirty in rows 0 and 1 give one
// rectangle {32, 0, 96, 64}.
std::vector<PixelRect> DamageGrid::Rects() const {
    std::vector<PixelRect> done, open;  // open: runs that the row below ended with
    for (int row = 0; row < rows_; ++row) {
        std::vector<PixelRect> runs;
        for (int column = 0; column < columns_;) {
            if (!dirty_[std::size_t(row) * columns_ + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && dirty_[std::size_t(row) * columns_ + column]) ++column;
            // The last column and row may be cut short by the screen's edge.
            runs.push_back({first * cell_, row * cell_, std::min(column * cell_, width_),
                            std::min((row + 1) * cell_, height_)});
        }
        for (PixelRect& run : runs) {
            auto below = std::find_if(open.begin(), open.end(), [&run](const PixelRect& o) {
                return o.x0 == run.x0 && o.x1 == run.x1;
            });
            if (below == open.end()) continue;
            run.y0 = below->y0;
            // Taking the continued run out leaves in `open` only those that ended below this row,
            // which are then finished.
            open.erase(below);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(runs);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, std::size_t mostRects,
                                  std::size_t mostCalls,
                                  const std::function<std::size_t(const PixelRect&)>& callsFor) {
    // Counting the calls of every rectangle is most of the work: skip it when they are not limited.
    if (rects.size() <= mostRects && mostCalls == std::numeric_limits<std::size_t>::max())
        return rects;
    // calls[k] belongs to rects[k], and both lists must be rebuilt together. A batch that touches
    // two rectangles counts in both, as it is drawn in both passes.
    std::vector<std::size_t> calls;
    std::size_t total = 0;
    for (const PixelRect& r : rects) total += calls.emplace_back(callsFor(r));
    // Each round leaves at least one rectangle fewer. A single one is returned even if it is still
    // over the call limit.
    while (rects.size() > 1 && (rects.size() > mostRects || total > mostCalls)) {
        std::size_t bestA = 0, bestB = 1;
        long bestGrowth = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                // The area the join adds: two 10 x 10 squares 10 pixels apart side by side have a
                // box of 300, so the growth is 100. It is negative when they overlap enough.
                const long growth =
                    Bound(rects[a], rects[b]).area() - rects[a].area() - rects[b].area();
                if (growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
            }
        const PixelRect joined = Bound(rects[bestA], rects[bestB]);
        // The joined box may cover others whole; they need no pass of their own.
        std::vector<PixelRect> kept{joined};
        std::vector<std::size_t> keptCalls{callsFor(joined)};
        // The total starts again from the joined box, the only one that needs a new count; the
        // others bring theirs along.
        total = keptCalls[0];
        for (std::size_t k = 0; k < rects.size(); ++k) {
            if (k == bestA || k == bestB || Intersect(rects[k], joined) == rects[k]) continue;
            kept.push_back(rects[k]);
            total += keptCalls.emplace_back(calls[k]);
        }
        rects = std::move(kept);
        calls = std::move(keptCalls);
    }
    return rects;
}

long TotalArea(const std::vector<PixelRect>& rects) {
    long sum = 0;
    for (const PixelRect& r : rects) sum += r.area();
    return sum;
}

void FootprintOf(const DrawList& list, const std::vector<std::size_t>& items, int width, int height,
                 Footprint& footprint) {
    constexpr std::size_t kMostParts = 16;
    footprint.clear();
    for (const std::size_t index : items) {
        const DrawItem& item = list.items()[index];
        const PixelRect clip = item.clip
                                   ? ClipToPixels(*item.clip, list.viewProjection, width, height)
                                   : PixelRect{0, 0, width, height};
        const std::size_t n = item.vertexCount;
        // Whole triangles to a part, at least two.
        const std::size_t per = std::max<std::size_t>(6, (n / kMostParts + 3) / 3 * 3);
        const UIVertex* v = &list.vertices()[item.firstVertex];
        for (std::size_t k = 0; k < n; k += per) {
            const PixelRect r = Intersect(
                VerticesToPixels(v + k, std::min(per, n - k), list.viewProjection, width, height),
                clip);
            if (!r.empty()) footprint.push_back(r);
        }
    }
}

// Rectangles that merely share an edge do not touch, as the far edges are exclusive.
bool Touches(const Footprint& footprint, const PixelRect& r) {
    return std::any_of(footprint.begin(), footprint.end(),
                       [&r](const PixelRect& p) { return !Intersect(r, p).empty(); });
}

void TouchingBatches(const std::vector<Footprint>& batches, const std::vector<PixelRect>& rects,
                     const DamageGrid* cells, std::vector<bool>& touching) {
    touching.assign(batches.size(), false);
    for (std::size_t b = 0; b < batches.size(); ++b)
        touching[b] = std::any_of(batches[b].begin(), batches[b].end(), [&](const PixelRect& p) {
            // The grid only rules parts out; one that lies on a dirty cell must still meet a
            // rectangle.
            if (cells && !cells->Touches(p)) return false;
            return std::any_of(rects.begin(), rects.end(),
                               [&p](const PixelRect& r) { return !Intersect(p, r).empty(); });
        });
}

// A batch counts once, however many of its parts meet the rectangle.
std::size_t CallsToDraw(const PixelRect& rect, const std::vector<Footprint>& batches) {
    return std::size_t(std::count_if(batches.begin(), batches.end(),
                                     [&rect](const Footprint& b) { return Touches(b, rect); }));
}

}  // namespace engine
