// Triangles cut to damaged rectangles on the CPU must cover exactly the pixels the whole
// triangles cover inside them, once each, with attributes as across the whole triangle.
#include "engine/render/rect_clipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr int kSize = 64;

// The second texture coordinates are 2u and 3v, so that a cut which mixed up channels or copied
// uv0 into uv1 would give wrong numbers.
UIVertex At(float x, float y, float u, float v, Color32 c = {255, 255, 255, 255}) {
    UIVertex p;
    p.position = {x, y, 0};
    p.uv0 = {u, v, 0, 0};
    p.uv1 = {u * 2, v * 3, 1, 0};
    p.color = c;
    return p;
}

// Twice the signed area; positive when c lies left of a->b.
double Edge(double ax, double ay, double bx, double by, double cx, double cy) {
    // For a = (0, 0), b = (1, 0) and c = (0, 1) this gives 1 * 1 - 0 * 0 = 1, twice the area of
    // one half.
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Accepts either winding, since all three signs need only agree. A point exactly on an edge gives
// 0 and counts as outside, and a triangle without area covers nothing.
bool Inside(const UIVertex* t, double x, double y) {
    const double e0 =
        Edge(t[0].position.x, t[0].position.y, t[1].position.x, t[1].position.y, x, y);
    const double e1 =
        Edge(t[1].position.x, t[1].position.y, t[2].position.x, t[2].position.y, x, y);
    const double e2 =
        Edge(t[2].position.x, t[2].position.y, t[0].position.x, t[0].position.y, x, y);
    return (e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0);
}

// The upper bounds are excluded, so rectangles that touch, such as 0 to 16 and 16 to 32, never
// both claim a point.
bool InRects(const std::vector<PixelRect>& rects, double x, double y) {
    for (const PixelRect& r : rects)
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

// World units are pixels at this view.
Mat4 PixelView() {
    return Mat4::Ortho(0, kSize, 0, kSize, -1, 1);
}

struct ClipCase {
    const char* name;
    std::vector<UIVertex> triangles;
    std::vector<PixelRect> rects;
};

std::vector<ClipCase> Cases() {
    const std::vector<PixelRect> cells = {
        {0, 0, 16, 16}, {16, 0, 32, 16}, {32, 16, 48, 48}, {8, 40, 24, 56}, {48, 48, 64, 64}};
    return {
        // Corners off the pixel grid, so that no pixel centre lies on its diagonal.
        {"a screen-wide quad",
         {At(-3, -3.3f, 0, 0), At(-3, 70, 0, 1), At(70.1f, 70, 1, 1), At(-3, -3.3f, 0, 0),
          At(70.1f, 70, 1, 1), At(70.1f, -3.3f, 1, 0)},
         cells},
        {"a thin slanted triangle across several cells",
         {At(1.3f, 2.7f, 0, 0), At(60.2f, 50.9f, 1, 1), At(3.1f, 9.4f, 0, 1)},
         cells},
        {"a triangle with a corner in each of three cells",
         {At(10.2f, 5.3f, 0, 0), At(40.7f, 30.1f, 1, 0), At(20.4f, 47.6f, 0, 1)},
         cells},
        {"a small triangle wholly inside one cell",
         {At(2.2f, 3.3f, 0, 0), At(12.1f, 4.6f, 1, 0), At(5.5f, 13.2f, 0, 1)},
         cells},
        {"a triangle larger than the screen, a turned quad's half",
         {At(-40.3f, 32.1f, 0, 0), At(32.2f, -50.4f, 1, 0), At(110.7f, 70.3f, 1, 1)},
         {{0, 0, 64, 64}}},
        {"off the screen", {At(-20, -20, 0, 0), At(-5, -20, 1, 0), At(-5, -5, 1, 1)}, cells},
    };
}

TEST(RectClipperTest, PiecesCoverThePixelsOfTheTrianglesInsideTheRectanglesOnce) {
    RectClipper clipper;
    for (const ClipCase& c : Cases()) {
        // Coverage must not depend on the cell size. At 16 the rectangle {8, 40, 24, 56} starts
        // off a multiple of the size, and at 64 all rectangles fit into one cell.
        for (int cellSize : {8, 16, 64}) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(clipper.SetRects(c.rects, PixelView(), kSize, kSize, cellSize));
            std::vector<UIVertex> out;
            // The limit is set far above what these shapes need, so that a cut stopped early
            // cannot be the cause of missing pixels.
            ASSERT_TRUE(clipper.Clip(c.triangles.data(), c.triangles.size(), nullptr, 100000, out));
            ASSERT_EQ(out.size() % 3, 0u);
            int mismatches = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // Just off the centre: the edges the cut adds inside a triangle may pass
                    // through a centre, where only the renderer's tie rule would decide.
                    const double cx = x + 0.50123, cy = y + 0.50071;
                    // These are counts, not flags: a pixel covered by two pieces gives got = 2
                    // against want = 1, so overlaps are caught as well as gaps.
                    int want = 0, got = 0;
                    for (std::size_t t = 0; t < c.triangles.size(); t += 3)
                        want += Inside(&c.triangles[t], cx, cy) && InRects(c.rects, cx, cy);
                    for (std::size_t t = 0; t < out.size(); t += 3) got += Inside(&out[t], cx, cy);
                    // Mismatches are summed over the 4096 pixels, so that a broken cut gives one
                    // failure for each case and cell size instead of thousands.
                    mismatches += want != got;
                }
            EXPECT_EQ(mismatches, 0) << "cells of " << cellSize;
        }
    }
}

TEST(RectClipperTest, CutVerticesCarryEveryAttributeAsAcrossTheWholeTriangle) {
    RectClipper clipper;
    const std::vector<UIVertex> tri = {At(1.3f, 2.7f, 0, 0, {0, 100, 200, 255}),
                                       At(60.2f, 50.9f, 1, 1, {200, 100, 0, 255}),
                                       At(3.1f, 9.4f, 0, 1, {100, 100, 100, 128})};
    ASSERT_TRUE(
        clipper.SetRects({{0, 0, 16, 16}, {16, 16, 40, 40}}, PixelView(), kSize, kSize, 16));
    std::vector<UIVertex> out;
    ASSERT_TRUE(clipper.Clip(tri.data(), 3, nullptr, 1000, out));
    ASSERT_FALSE(out.empty());
    const Vec3 a = tri[0].position, b = tri[1].position, c = tri[2].position;
    // Twice the signed area. Dividing by it below cancels both the factor of two and the sign, so
    // the weights are right for either winding.
    const double area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    for (const UIVertex& v : out) {
        // Barycentric weights of the vertex in the whole triangle.
        const double wa = Edge(b.x, b.y, c.x, c.y, v.position.x, v.position.y) / area;
        const double wb = Edge(c.x, c.y, a.x, a.y, v.position.x, v.position.y) / area;
        // The three weights add up to 1, so the last follows from the other two. At corner a they
        // are 1, 0 and 0.
        const double wc = 1 - wa - wb;
        auto mix = [&](float fa, float fb, float fc) { return wa * fa + wb * fb + wc * fc; };
        EXPECT_NEAR(v.uv0.x, mix(tri[0].uv0.x, tri[1].uv0.x, tri[2].uv0.x), 1e-4);
        EXPECT_NEAR(v.uv0.y, mix(tri[0].uv0.y, tri[1].uv0.y, tri[2].uv0.y), 1e-4);
        EXPECT_NEAR(v.uv1.y, mix(tri[0].uv1.y, tri[1].uv1.y, tri[2].uv1.y), 1e-4);
        // Colour channels hold whole numbers, so rounding alone can move a mixed value by 0.5; the
        // rest is slack for float error.
        EXPECT_NEAR(v.color.r, mix(tri[0].color.r, tri[1].color.r, tri[2].color.r), 0.51);
        EXPECT_NEAR(v.color.a, mix(tri[0].color.a, tri[1].color.a, tri[2].color.a), 0.51);
        EXPECT_EQ(v.color.g, 100) << "a channel all corners share stays exact";
    }
}

TEST(RectClipperTest, ATriangleInsideARectangleIsKeptBitForBitAndSharedEdgesCutAlike) {
    RectClipper clipper;
    ASSERT_TRUE(clipper.SetRects({{0, 0, 32, 32}, {32, 0, 64, 32}}, PixelView(), kSize, kSize, 16));
    // It reaches from 2.5 to 20 in x and from 3.5 to 30 in y, past the cell size of 16 both ways,
    // but stays within the first rectangle. It must therefore come out as one triangle, not split
    // along cells.
    const std::vector<UIVertex> inside = {At(2.5f, 3.5f, 0, 0), At(20, 4, 1, 0), At(5, 30, 0, 1)};
    std::vector<UIVertex> out;
    ASSERT_TRUE(clipper.Clip(inside.data(), 3, nullptr, 1000, out));
    ASSERT_EQ(out.size(), 3u);
    // Comparing bytes catches a vertex that was computed again and differs only in its last bit,
    // which a tolerance would let through.
    EXPECT_EQ(std::memcmp(out.data(), inside.data(), 3 * sizeof(UIVertex)), 0);

    // A quad's two halves share a slanted diagonal that the line x = 32 cuts: both must cut it
    // to the very same vertex, or a seam of pixels would show twice or not at all.
    const UIVertex p0 = At(3.7f, 1.1f, 0, 0), p1 = At(10.3f, 29.9f, 0, 1),
                   p2 = At(60.1f, 28.3f, 1, 1), p3 = At(50.9f, 2.2f, 1, 0);
    // The first half closes with the diagonal from p2 to p0, the second with p0 to p2. The cut
    // therefore has to give the same result whichever end it starts from.
    const std::vector<UIVertex> first = {p0, p1, p2}, second = {p2, p3, p0};
    std::vector<UIVertex> a, b;
    ASSERT_TRUE(clipper.Clip(first.data(), 3, nullptr, 1000, a));
    ASSERT_TRUE(clipper.Clip(second.data(), 3, nullptr, 1000, b));
    // The quad's outer edges cross x = 32 at about y = 1.8 and y = 29.2, outside these bounds,
    // while the diagonal crosses it at about 14.7. The filter so drops the vertices of the outer
    // edges.
    auto onTheCut = [](const std::vector<UIVertex>& vs) {
        std::vector<UIVertex> found;
        for (const UIVertex& v : vs)
            if (std::fabs(v.position.x - 32) < 1e-3f && v.position.y > 2.5f && v.position.y < 28)
                found.push_back(v);
        return found;
    };
    const std::vector<UIVertex> cutA = onTheCut(a), cutB = onTheCut(b);
    ASSERT_FALSE(cutA.empty());
    ASSERT_FALSE(cutB.empty());
    EXPECT_EQ(std::memcmp(&cutA[0], &cutB[0], sizeof(UIVertex)), 0);
}

TEST(RectClipperTest, OverlapsAreRefusedAndTooManyPiecesStopTheCut) {
    RectClipper clipper;
    EXPECT_TRUE(clipper.SetRects({{0, 0, 16, 16}, {16, 0, 32, 16}}, PixelView(), kSize, kSize, 16))
        << "rectangles that only touch";
    // The strip from x = 16 to 20 lies in both rectangles, and pieces cut for each of them would
    // cover its pixels twice.
    EXPECT_FALSE(
        clipper.SetRects({{0, 0, 20, 16}, {16, 0, 32, 16}}, PixelView(), kSize, kSize, 16));
    EXPECT_FALSE(clipper.SetRects({{0, 0, 40, 40}, {8, 8, 12, 12}}, PixelView(), kSize, kSize, 16))
        << "one inside another";

    // A chequerboard: odd rows start at x = 8, even ones at 0, giving 32 squares of 8 by 8 that
    // meet only at their corners and cannot be joined into larger rectangles.
    std::vector<PixelRect> grid;
    for (int y = 0; y < kSize; y += 8)
        for (int x = (y / 8) % 2 * 8; x < kSize; x += 16) grid.push_back({x, y, x + 8, y + 8});
    ASSERT_TRUE(clipper.SetRects(grid, PixelView(), kSize, kSize, 8));
    // This half of the screen holds 12 whole squares and 8 cut along the diagonal. That takes at
    // least 12 * 6 + 8 * 3 = 96 vertices, far more than a limit of 30 allows.
    const std::vector<UIVertex> big = {At(0, 0, 0, 0), At(0, 64, 0, 1), At(64, 64, 1, 1)};
    std::vector<UIVertex> out;
    EXPECT_FALSE(clipper.Clip(big.data(), 3, nullptr, 30, out));
    // Drops whatever the refused call left behind, so that the size checked below comes from the
    // second call alone.
    out.clear();
    EXPECT_TRUE(clipper.Clip(big.data(), 3, nullptr, 100000, out));
    EXPECT_GT(out.size(), 30u);
}

TEST(RectClipperTest, AClipRectangleAndAScaledViewCutInPixels) {
    RectClipper clipper;
    // World 0..32 onto 64 pixels: a world unit is two pixels.
    const Mat4 view = Mat4::Ortho(0, 32, 0, 32, -1, 1);
    ASSERT_TRUE(clipper.SetRects({{0, 0, 64, 64}}, view, kSize, kSize, 16));
    const std::vector<UIVertex> quad = {At(0, 0, 0, 0), At(0, 32, 0, 1),  At(32, 32, 1, 1),
                                        At(0, 0, 0, 0), At(32, 32, 1, 1), At(32, 0, 1, 0)};
    // The clip rectangle is in pixels but the vertices stay in world units: halved, it becomes x
    // from 5 to 15 and y from 10 to 25, the bounds checked below.
    const PixelRect within{10, 20, 30, 50};
    std::vector<UIVertex> out;
    ASSERT_TRUE(clipper.Clip(quad.data(), quad.size(), &within, 1000, out));
    ASSERT_FALSE(out.empty());
    for (const UIVertex& v : out) {
        EXPECT_GE(v.position.x, 5 - 1e-4f);
        EXPECT_LE(v.position.x, 15 + 1e-4f);
        EXPECT_GE(v.position.y, 10 - 1e-4f);
        EXPECT_LE(v.position.y, 25 + 1e-4f);
        // Across the quad u runs from 0 to 1 over 32 units, so a vertex cut at x = 5 must carry 5
        // / 32 = 0.15625.
        EXPECT_NEAR(v.uv0.x, v.position.x / 32, 1e-5);
    }
}

}  // namespace
}  // namespace engine
