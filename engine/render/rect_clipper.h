#pragma once
// Cuts triangles to a set of disjoint pixel rectangles on the CPU, so that a damaged frame
// rasterises nothing outside its damaged cells. Positions are cut in pixels through a flat view
// (FlatView), and every attribute (colour, texture coordinates, the rest) is interpolated
// linearly along the cut edges, which is exact for such a view. A vertex of a triangle that
// lies inside a rectangle is kept bit for bit, and an edge two triangles share is cut the same
// way in both, so the pieces cover exactly the pixels the whole triangles cover there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/damage_rules.h"
#include "engine/render/mesh.h"

namespace engine {

class RectClipper {
  public:
    // The rectangles to cut to and how world positions land in pixels. A grid of `cellSize`
    // pixels finds the rectangles a triangle meets. False when two rectangles overlap: pieces
    // drawn twice would blend twice. Storage is kept from call to call.
    bool SetRects(const std::vector<PixelRect>& rects, const Mat4& viewProjection, int width,
                  int height, int cellSize);
    // Appends to `out` the pieces of the triangle list `v[0..count)` inside the rectangles,
    // cut also to `within` when given, as a triangle list. Stops and gives false as soon as
    // they would come to more than `mostVertices` (what was appended is left for the caller).
    bool Clip(const UIVertex* v, std::size_t count, const PixelRect* within,
              std::size_t mostVertices, std::vector<UIVertex>& out);

  private:
    struct Corner {
        float x, y;  // in pixels
        const UIVertex* v;
    };
    using Polygon = std::array<Corner, 8>;  // a triangle cut by four lines has at most seven
    void ClipTriangle(const Corner tri[3], const PixelRect& r, std::vector<UIVertex>& out);
    // Keeps the part of `in` where sign * (coordinate - at) >= 0, coordinate x or y.
    int ClipToLine(const Polygon& in, int n, bool alongX, float at, float sign, Polygon& out);
    Corner Cut(const Corner& a, const Corner& b, bool alongX, float at);

    std::vector<PixelRect> rects_;
    std::vector<std::uint32_t> cellStart_;  // per cell, into cellRects_; one past the end last
    std::vector<std::uint32_t> cellRects_;
    std::vector<std::uint32_t> cellFill_;  // while placing: each cell's next free slot
    std::vector<std::uint32_t> seen_;      // per rectangle, the triangle that last met it
    std::uint32_t triangle_ = 0;
    int cell_ = 16, columns_ = 0, rows_ = 0;
    float ax_ = 0, bx_ = 0, cx_ = 0, ay_ = 0, by_ = 0, cy_ = 0;  // pixel = a*x + b*y + c
    std::array<UIVertex, 24> made_{};  // vertices cut for the triangle at hand
    int madeCount_ = 0;
};

// The vertex a fraction t of the way from a to b, every attribute linearly; a colour channel
// the two share stays as it is.
UIVertex LerpVertex(const UIVertex& a, const UIVertex& b, float t);

}  // namespace engine
