#pragma once
// The rules of a damaged redraw, as pure functions: where items land in pixels, which items of
// two frames are the same, and the few rectangles that cover what changed. A grid of cells
// keeps scattered small changes (snowflakes) apart instead of one box around them all.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Pixels [x0, x1) x [y0, y1), rows counted from the bottom as in GL.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both (an empty one adds nothing).
PixelRect Bound(const PixelRect& a, const PixelRect& b);

// The scissor of a clip rectangle: the pixels whose centres lie inside it.
PixelRect ClipToPixels(const ClipRect& clip, const Mat4& viewProjection, int width, int height);
// Every pixel that world bounds may touch, with a pixel to spare for rounding, on the screen.
// A view that does not map them onto the screen plainly (w <= 0) gives the whole screen.
PixelRect BoundsToPixels(const ClipRect& bounds, const Mat4& viewProjection, int width, int height);

// BoundsToPixels of the world bounds of `count` vertices.
PixelRect VerticesToPixels(const UIVertex* v, std::size_t count, const Mat4& viewProjection,
                           int width, int height);

// Which items two frames share, in order: `same(i, j)` tells whether old item i draws exactly
// as new item j. Shared items keep their order, so every pixel that no unshared item touches
// comes out as before. Looks `lookahead` items ahead for insertions and removals. An old and a
// new item that are not shared but stand in the same place between shared ones are `replaced`.
struct ItemMatch {
    std::vector<bool> oldShared, newShared;
    std::vector<std::pair<std::size_t, std::size_t>> replaced;  // (old, new)
};
ItemMatch MatchInOrder(std::size_t oldCount, std::size_t newCount,
                       const std::function<bool(std::size_t, std::size_t)>& same,
                       std::size_t lookahead = 8);

// Damaged cells of a screen, then the rectangles that cover them: runs of cells in a row,
// joined with the same run in the rows above.
class DamageGrid {
  public:
    DamageGrid(int width, int height, int cellSize);
    void Add(const PixelRect& r);
    std::vector<PixelRect> Rects() const;
    // Whether a damaged cell lies under any pixel of `r`.
    bool Touches(const PixelRect& r) const;

  private:
    int width_, height_, cell_, columns_, rows_;
    std::vector<bool> dirty_;
};

// Joins the two rectangles whose bounding box adds the least area, again and again, until at
// most `mostRects` are left and drawing them takes at most `mostCalls` (`callsFor` one
// rectangle), or one is left.
std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, std::size_t mostRects,
                                  std::size_t mostCalls,
                                  const std::function<std::size_t(const PixelRect&)>& callsFor);
long TotalArea(const std::vector<PixelRect>& rects);
// The pixels a batch may touch: those of each of its items, an item of many triangles in a few
// parts (snowflakes drawn as one item stay apart).
using Footprint = std::vector<PixelRect>;
// Into `out`, whose storage is reused.
void FootprintOf(const DrawList& list, const std::vector<std::size_t>& items, int width, int height,
                 Footprint& out);
bool Touches(const Footprint& footprint, const PixelRect& r);
// For each batch, whether it touches any of `rects`. `cells`, when given, holds them marked on a
// grid: a part of a footprint under none of its cells is ruled out without going through them.
void TouchingBatches(const std::vector<Footprint>& batches, const std::vector<PixelRect>& rects,
                     const DamageGrid* cells, std::vector<bool>& touching);
// Draw calls of drawing each batch once into the rectangle, if it touches it.
std::size_t CallsToDraw(const PixelRect& rect, const std::vector<Footprint>& batches);

}  // namespace engine
