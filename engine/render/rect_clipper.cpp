/*
 * Cuts triangles to pixel rectangles, using a grid to find the rectangles each triangle may meet.
 * SetRects must run first: it stores the mapping from world to pixels and lists the rectangles by
 * cell. Clip then takes each triangle, copies it unchanged where a rectangle holds it whole, and
 * otherwise hands it to ClipTriangle. That trims a polygon line by line through ClipToLine and
 * Cut, and emits the rest as a fan. The marks in seen_ and the vertices in made_ are scratch state
 * shared between these steps, so one clipper cannot serve two calls at once.
 */
#include "engine/render/rect_clipper.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec4 Lerp4(const Vec4& a, const Vec4& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

unsigned char LerpChannel(unsigned char a, unsigned char b, float t) {
    // Equal channels skip the float arithmetic and the rounding, so a flat colour stays exactly
    // the same.
    if (a == b) return a;
    const float v = std::clamp(Lerp(float(a), float(b), t), 0.0f, 255.0f);
    return static_cast<unsigned char>(std::lround(v));
}

// The cell index range [first, last] a pixel span meets, clamped to the grid.
void CellSpan(float lo, float hi, int cell, int cells, int& first, int& last) {
    // A span starting at pixel -3 with cells of 16 gives floor(-0.1875) = -1, which is clamped to
    // cell 0.
    first = std::clamp(int(std::floor(lo / float(cell))), 0, cells - 1);
    last = std::clamp(int(std::floor(hi / float(cell))), 0, cells - 1);
}

}  // namespace

UIVertex LerpVertex(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.position = Lerp(a.position, b.position, t);
    v.normal = Lerp(a.normal, b.normal, t);
    v.tangent = Lerp4(a.tangent, b.tangent, t);
    v.color = {LerpChannel(a.color.r, b.color.r, t), LerpChannel(a.color.g, b.color.g, t),
               LerpChannel(a.color.b, b.color.b, t), LerpChannel(a.color.a, b.color.a, t)};
    v.uv0 = Lerp4(a.uv0, b.uv0, t);
    v.uv1 = Lerp4(a.uv1, b.uv1, t);
    v.uv2 = Lerp4(a.uv2, b.uv2, t);
    v.uv3 = Lerp4(a.uv3, b.uv3, t);
    return v;
}

bool RectClipper::SetRects(const std::vector<PixelRect>& rects, const Mat4& viewProjection,
                           int width, int height, int cellSize) {
    const float* m = viewProjection.m;
    const float hw = 0.5f * float(width), hh = 0.5f * float(height);
    // Clip coordinates from -1 to 1 become 0 to width. At width 800, hw is 400, so clip x 0 lands
    // on pixel 400. Depth and w are left out, which is why the view has to be flat.
    ax_ = m[0] * hw, bx_ = m[4] * hw, cx_ = (m[12] + 1) * hw;
    ay_ = m[1] * hh, by_ = m[5] * hh, cy_ = (m[13] + 1) * hh;
    cell_ = std::max(cellSize, 1);
    // Rounded up so that a partial last cell counts: 100 pixels in cells of 16 give (100 + 15) /
    // 16 = 7 columns.
    columns_ = std::max((width + cell_ - 1) / cell_, 1);
    rows_ = std::max((height + cell_ - 1) / cell_, 1);
    rects_.clear();
    const PixelRect screen{0, 0, width, height};
    for (const PixelRect& r : rects)
        if (const PixelRect on = Intersect(r, screen); !on.empty()) rects_.push_back(on);
    // Marks start at 0 and Clip raises triangle_ before using it, so an untouched rectangle never
    // looks already met.
    seen_.assign(rects_.size(), 0);
    triangle_ = 0;

    // Rectangles by cell, counted first, then placed.
    const std::size_t cells = std::size_t(columns_) * std::size_t(rows_);
    cellStart_.assign(cells + 1, 0);
    auto eachCell = [&](const PixelRect& r, auto&& f) {
        // The far edges are exclusive, hence the - 1: a rectangle from 0 to 16 stays in cell 0
        // when cells are 16 wide.
        for (int row = r.y0 / cell_; row <= (r.y1 - 1) / cell_; ++row)
            for (int col = r.x0 / cell_; col <= (r.x1 - 1) / cell_; ++col)
                f(std::size_t(row) * std::size_t(columns_) + std::size_t(col));
    };
    // Counts go one slot late so that the running sum turns them into starts. Counts 2, 0, 1 are
    // stored as 0, 2, 0, 1 and become 0, 2, 2, 3: cell 2 owns slot 2 alone.
    for (const PixelRect& r : rects_) eachCell(r, [&](std::size_t c) { ++cellStart_[c + 1]; });
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellRects_.resize(cellStart_[cells]);
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    bool disjoint = true;
    // Each rectangle is tested against those already placed in the same cell. Placing goes on
    // after an overlap is found, so the index is complete whatever the result.
    for (std::uint32_t i = 0; i < rects_.size(); ++i)
        eachCell(rects_[i], [&](std::size_t c) {
            // Only rectangles that share a cell can overlap.
            for (std::uint32_t at = cellStart_[c]; at < cellFill_[c]; ++at)
                if (!Intersect(rects_[cellRects_[at]], rects_[i]).empty()) disjoint = false;
            cellRects_[cellFill_[c]++] = i;
        });
    return disjoint;
}

bool RectClipper::Clip(const UIVertex* v, std::size_t count, const PixelRect* within,
                       std::size_t mostVertices, std::vector<UIVertex>& out) {
    const std::size_t start = out.size();
    // One or two vertices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        Corner tri[3];
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (int k = 0; k < 3; ++k) {
            const Vec3& p = v[i + k].position;
            tri[k] = {ax_ * p.x + bx_ * p.y + cx_, ay_ * p.x + by_ * p.y + cy_, &v[i + k]};
            x0 = k ? std::min(x0, tri[k].x) : tri[k].x, x1 = k ? std::max(x1, tri[k].x) : tri[k].x;
            y0 = k ? std::min(y0, tri[k].y) : tri[k].y, y1 = k ? std::max(y1, tri[k].y) : tri[k].y;
        }
        // Off the screen, or not a number: nothing of it can show.
        if (!(x1 > 0 && y1 > 0 && x0 < float(columns_ * cell_) && y0 < float(rows_ * cell_)))
            continue;
        if (++triangle_ == 0) {  // wrapped: older marks could pass for this triangle's
            std::fill(seen_.begin(), seen_.end(), 0);
            triangle_ = 1;
        }
        int c0, c1, r0, r1;
        CellSpan(x0, x1, cell_, columns_, c0, c1);
        CellSpan(y0, y1, cell_, rows_, r0, r1);
        auto meet = [&](std::uint32_t ri) {
            // An empty intersection with the extra limit makes meet skip this rectangle.
            const PixelRect r = within ? Intersect(rects_[ri], *within) : rects_[ri];
            if (r.empty() || x1 <= float(r.x0) || x0 >= float(r.x1) || y1 <= float(r.y0) ||
                y0 >= float(r.y1))
                return;
            // Touching an edge from within still counts as inside, so such a triangle needs no
            // cutting.
            if (x0 >= float(r.x0) && x1 <= float(r.x1) && y0 >= float(r.y0) && y1 <= float(r.y1))
                out.insert(out.end(), &v[i], &v[i + 3]);  // wholly inside: as it is
            else
                ClipTriangle(tri, r, out);
        };
        // A large triangle (a background) meets more cells than there are rectangles.
        if (std::size_t(c1 - c0 + 1) * std::size_t(r1 - r0 + 1) > rects_.size()) {
            // Each rectangle is visited once here, so seen_ is not needed.
            for (std::uint32_t ri = 0; ri < rects_.size(); ++ri) meet(ri);
        } else {
            for (int row = r0; row <= r1; ++row)
                for (int col = c0; col <= c1; ++col) {
                    const std::size_t c =
                        std::size_t(row) * std::size_t(columns_) + std::size_t(col);
                    for (std::uint32_t at = cellStart_[c]; at < cellStart_[c + 1]; ++at) {
                        const std::uint32_t ri = cellRects_[at];
                        // A rectangle spanning several cells is listed in each of them; without
                        // the mark its piece would be emitted repeatedly and blend more than once.
                        if (seen_[ri] == triangle_) continue;
                        seen_[ri] = triangle_;
                        meet(ri);
                    }
                }
        }
        // Tested after each triangle, so out can already hold more than the limit when this gives
        // false. Vertices that were in out before the call do not count.
        if (out.size() - start > mostVertices) return false;
    }
    return true;
}

void RectClipper::ClipTriangle(const Corner tri[3], const PixelRect& r,
                               std::vector<UIVertex>& out) {
    // Corners in the polygons point into made_, whose slots are reused from here on. The pieces
    // must therefore be copied to out before the next call.
    madeCount_ = 0;
    Polygon a, b;
    std::copy(tri, tri + 3, a.begin());
    int n = 3;
    // Only the lines the triangle crosses cut it.
    float x0 = tri[0].x, x1 = x0, y0 = tri[0].y, y1 = y0;
    for (int k = 1; k < 3; ++k) {
        x0 = std::min(x0, tri[k].x), x1 = std::max(x1, tri[k].x);
        y0 = std::min(y0, tri[k].y), y1 = std::max(y1, tri[k].y);
    }
    Polygon* from = &a;
    Polygon* to = &b;
    // Each cut reads one polygon and writes the other, then the two swap roles. Fewer than three
    // corners means nothing is left to cut.
    auto cut = [&](bool crosses, bool alongX, int at, float sign) {
        if (!crosses || n < 3) return;
        n = ClipToLine(*from, n, alongX, float(at), sign, *to);
        std::swap(from, to);
    };
    cut(x0 < float(r.x0), true, r.x0, 1);
    cut(x1 > float(r.x1), true, r.x1, -1);
    cut(y0 < float(r.y0), false, r.y0, 1);
    cut(y1 > float(r.y1), false, r.y1, -1);
    const Polygon& p = *from;
    // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4, turning the same way as the
    // original.
    for (int k = 1; k + 1 < n; ++k) {  // a fan: the pieces of a convex polygon
        out.push_back(*p[0].v);
        out.push_back(*p[k].v);
        out.push_back(*p[k + 1].v);
    }
}

int RectClipper::ClipToLine(const Polygon& in, int n, bool alongX, float at, float sign,
                            Polygon& out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& prev = in[(i + n - 1) % n];
        const Corner& cur = in[i];
        const float dp = sign * ((alongX ? prev.x : prev.y) - at);
        const float dc = sign * ((alongX ? cur.x : cur.y) - at);
        // Only an edge with its ends strictly on opposite sides is cut. From x = 6 to x = 14 with
        // at = 10 and sign = 1, the distances are -4 and 4, so the cut is added and then the
        // current corner. A corner exactly on the line is kept without a cut.
        if ((dp < 0 && dc > 0) || (dp > 0 && dc < 0)) out[m++] = Cut(prev, cur, alongX, at);
        if (dc >= 0) out[m++] = cur;
    }
    return m;
}

RectClipper::Corner RectClipper::Cut(const Corner& a, const Corner& b, bool alongX, float at) {
    // Always from the same end of an edge, so that the two triangles sharing it cut it to the
    // same vertex.
    const bool swap = a.x > b.x || (a.x == b.x && a.y > b.y);
    const Corner& p = swap ? b : a;
    const Corner& q = swap ? a : b;
    // The ends lie on opposite sides of the line, so the divisor is not zero.
    const float t = alongX ? (at - p.x) / (q.x - p.x) : (at - p.y) / (q.y - p.y);
    UIVertex& made = made_[std::size_t(madeCount_++)];
    made = LerpVertex(*p.v, *q.v, t);
    // The cut coordinate is set to the line itself rather than interpolated, so rounding cannot
    // move the corner off it.
    return alongX ? Corner{at, Lerp(p.y, q.y, t), &made} : Corner{Lerp(p.x, q.x, t), at, &made};
}

}  // namespace engine
