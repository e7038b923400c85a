// The side diamond and the hole cutter, checked on hand-computed vertices.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "games/puzzle/hole_cutter.h"
#include "games/puzzle/puzzle_mesh_override.h"

namespace {

using engine::UIMesh;
using engine::Vec2;
using engine::Vec3;

// A plain image mesh: six vertices over a rectangle, uv0 over the whole sprite.
UIMesh Plain(float xMin, float yMin, float xMax, float yMax) {
    // The corners run bottom left, top left, top right, bottom right. The quad's six vertices take
    // them as 0, 1, 2 and 2, 3, 0, an order the expected tables below depend on.
    const Vec3 c[4] = {{xMin, yMin, 0}, {xMin, yMax, 0}, {xMax, yMax, 0}, {xMax, yMin, 0}};
    UIMesh m;
    engine::AppendQuad(m, c, {255, 255, 255, 255}, {0, 0, 1, 1});
    return m;
}

// Compares x and y with a small tolerance; z is not looked at.
void ExpectAt(const engine::UIVertex& v, Vec2 p, const char* what) {
    EXPECT_NEAR(v.position.x, p.x, 1e-4f) << what;
    EXPECT_NEAR(v.position.y, p.y, 1e-4f) << what;
}

// Half the cross product of two edges. The absolute value ignores which way the triangle turns,
// and one folded flat gives 0.
float TriangleArea(const UIMesh& m, std::size_t i) {
    const Vec3 a = m[i].position, b = m[i + 1].position, c = m[i + 2].position;
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(PuzzleSideMesh, WritesPictureCoordinatesOfTheCellCornersTabPointAndCentre) {
    // The cell starts at (0.25, 0), 0.25 wide and a third high, so its centre is (0.375, 1/6). The
    // tab point is that centre mirrored in the left edge, 0.25 - 0.125 = 0.125, which lies in the
    // neighbouring cell.
    const engine::RectF cell{0.25f, 0, 0.25f, 1.0f / 3};
    const UIMesh m = PuzzleSideMesh(Plain(-50, -50, 50, 50), cell, 0, true, 0.3f);
    ASSERT_EQ(m.size(), 6u);
    const struct {
        int vertex;
        Vec2 uv1;
    } cases[] = {{0, {0.25f, 0}},        {1, {0.125f, 1.0f / 6}}, {2, {0.25f, 1.0f / 3}},
                 {3, {0.25f, 1.0f / 3}}, {4, {0.375f, 1.0f / 6}}, {5, {0.25f, 0}}};
    // Vertices 0 to 2 are the outer half with the tab point, 3 to 5 the inner half with the
    // centre; both halves share the two cell corners.
    for (const auto& c : cases) {
        EXPECT_NEAR(m[c.vertex].uv1.x, c.uv1.x, 1e-6f) << c.vertex;
        EXPECT_NEAR(m[c.vertex].uv1.y, c.uv1.y, 1e-6f) << c.vertex;
    }
}

TEST(PuzzleSideMesh, ColorCarriesTabAndOutlineInEveryVertex) {
    // Red is 255 for a tab and 0 for a socket. Green is the outline width times 255: 0.3 gives
    // 76.5, cut to 76, and a width of 2 is held at 255.
    const struct {
        bool positive;
        float border;
        engine::Color32 expected;
    } cases[] = {{true, 0.3f, {255, 76, 0, 255}},
                 {true, 0, {255, 0, 0, 255}},
                 {false, 0.3f, {0, 76, 0, 255}},
                 {false, 2, {0, 255, 0, 255}}};
    for (const auto& c : cases) {
        const UIMesh m = PuzzleSideMesh(Plain(0, 0, 10, 10), {0, 0, 1, 1}, 2, c.positive, c.border);
        // All six vertices must agree, or the values would blend across the triangle.
        for (const auto& v : m) EXPECT_EQ(v.color, c.expected) << c.positive << " " << c.border;
    }
}

TEST(PuzzleSideMesh, FoldsTheRectangleIntoItsDiamondKeepingTheSpriteCorners) {
    // Each vertex moves from a corner of the rectangle to the middle of an edge.
    const UIMesh m = PuzzleSideMesh(Plain(-50, -50, 50, 50), {0, 0, 1, 1}, 0, false, 0.3f);
    ExpectAt(m[0], {0, -50}, "s0 bottom middle");
    ExpectAt(m[1], {-50, 0}, "s1 left middle: the tab point");
    ExpectAt(m[2], {0, 50}, "s2 top middle");
    ExpectAt(m[3], {0, 50}, "s3 top middle");
    ExpectAt(m[4], {50, 0}, "s4 right middle: the cell centre");
    ExpectAt(m[5], {0, -50}, "s5 bottom middle");
    // Positions move, the sprite's corners stay with their vertices.
    const Vec2 uv0[6] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    // If the sprite's coordinates moved along with the positions, the tab shape would not be
    // turned into the diamond.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m[i].uv0.x, uv0[i].x) << i;
        EXPECT_EQ(m[i].uv0.y, uv0[i].y) << i;
    }
}

TEST(PuzzleSideMesh, EachSideIsTheLeftSideTurnedClockwiseByQuarterTurns) {
    const UIMesh left = PuzzleSideMesh(Plain(-50, -50, 50, 50), {0, 0, 1, 1}, 0, false, 0);
    for (int side = 1; side < 4; ++side) {
        const UIMesh m = PuzzleSideMesh(Plain(-50, -50, 50, 50), {0, 0, 1, 1}, side, false, 0);
        for (int i = 0; i < 6; ++i) {
            Vec3 p = left[i].position;
            // A quarter turn takes (x, y) to (y, -x): the left tab point (-50, 0) goes to (0, 50),
            // the top one.
            for (int t = 0; t < side; ++t) p = {p.y, -p.x, 0};  // clockwise
            ExpectAt(m[i], {p.x, p.y}, "turned");
        }
    }
    // The top side's tab point lies at the top middle of a square element.
    const UIMesh top = PuzzleSideMesh(Plain(0, 0, 1, 1), {0, 0, 1, 1}, 1, false, 0);
    // This rectangle starts at the origin instead of being centred on it, so the fold must go by
    // the rectangle's own middle.
    ExpectAt(top[1], {0.5f, 1}, "top tab point");
}

TEST(PuzzleSideMesh, ACellWiderThanTallKeepsEachDiamondInsideItsElement) {
    // A 200 x 100 element centred on the origin, as each side of a 2 x 1 cell is: the cell
    // corners, the tab point and the centre land on the middles of the element's edges.
    const Vec2 left{-100, 0}, top{0, 50}, right{100, 0}, bottom{0, -50};
    // From one side to the next, each role moves on by one edge middle. Plainly turning the left
    // side's points would not do here: (-100, 0) would land on (0, 100), outside an element that
    // ends at 50.
    const struct {
        int side;
        Vec2 corner0, tab, corner2, centre;
    } cases[] = {{0, bottom, left, top, right},
                 {1, left, top, right, bottom},
                 {2, top, right, bottom, left},
                 {3, right, bottom, left, top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const UIMesh m = PuzzleSideMesh(Plain(-100, -50, 100, 50), {0, 0, 1, 1}, c.side, true, 0);
        ASSERT_EQ(m.size(), 6u);
        ExpectAt(m[0], c.corner0, "first cell corner");
        ExpectAt(m[1], c.tab, "tab point");
        ExpectAt(m[2], c.corner2, "second cell corner");
        ExpectAt(m[3], c.corner2, "inner half, second corner");
        ExpectAt(m[4], c.centre, "cell centre");
        ExpectAt(m[5], c.corner0, "inner half, first corner");
    }
}

TEST(PuzzleSideMesh, LeavesMeshesThatAreNoPlainRectangle) {
    UIMesh twice = Plain(0, 0, 1, 1);
    const UIMesh second = Plain(2, 2, 3, 3);
    // Two quads make twelve vertices, so the mesh is not the single rectangle that can be folded.
    twice.insert(twice.end(), second.begin(), second.end());
    const UIMesh out = PuzzleSideMesh(twice, {0, 0, 1, 1}, 0, true, 0.3f);
    ASSERT_EQ(out.size(), 12u);
    // The positions must come back as they went in, vertex by vertex.
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].position, twice[i].position);
}

// The hole: the left segment's right edge, the right one's left edge, the lower one's top and the
// upper one's bottom.
struct Hole {
    float xMin, xMax, yMin, yMax;
};
// Relies on the cutter's order of six vertices each for the left, right, lower and upper segment.
// The mesh must hold all 24, which the caller asserts first.
Hole HoleOf(const UIMesh& m) {
    auto edge = [&](int segment, bool x, bool max) {
        // Starts beyond any position used here, on the far side, so the first vertex always
        // replaces it.
        float v = max ? -1e9f : 1e9f;
        for (int i = 0; i < 6; ++i) {
            const Vec3 p = m[segment * 6 + i].position;
            const float c = x ? p.x : p.y;
            v = max ? std::max(v, c) : std::min(v, c);
        }
        return v;
    };
    return {edge(0, true, true), edge(1, true, false), edge(2, false, true), edge(3, false, false)};
}

TEST(HoleCutterTest, CutsTheHoleAsFourRectanglesAroundIt) {
    // With the square option the width follows the height: a quarter to three quarters of 100
    // gives 50, centred on x 0, hence -25 to 25. The areas left are 15000 for the plain hole and
    // 17500 for the square one.
    const struct {
        float x0, y0, x1, y1;
        bool square;
        Hole hole;
        float area;
    } cases[] = {
        // The defaults cut everything away: four rectangles of zero area.
        {0, 0, 1, 1, false, {-100, 100, -50, 50}, 0},
        {0.25f, 0.25f, 0.75f, 0.75f, false, {-50, 50, -25, 25}, 200 * 100 - 100 * 50},
        // As wide as high, still centred.
        {0.25f, 0.25f, 0.75f, 0.75f, true, {-25, 25, -25, 25}, 200 * 100 - 50 * 50},
    };
    for (const auto& c : cases) {
        HoleCutter cutter;
        cutter.x0 = c.x0;
        cutter.y0 = c.y0;
        cutter.x1 = c.x1;
        cutter.y1 = c.y1;
        cutter.useHeightforWidth = c.square;
        UIMesh m = Plain(-100, -50, 100, 50);
        cutter.ModifyMesh(m);
        ASSERT_EQ(m.size(), 24u);
        const Hole h = HoleOf(m);
        EXPECT_FLOAT_EQ(h.xMin, c.hole.xMin);
        EXPECT_FLOAT_EQ(h.xMax, c.hole.xMax);
        EXPECT_FLOAT_EQ(h.yMin, c.hole.yMin);
        EXPECT_FLOAT_EQ(h.yMax, c.hole.yMax);
        float area = 0;
        // Three vertices make a triangle. The edges alone would not show segments overlapping at
        // the frame's corners; the sum of the areas would then be too large.
        for (std::size_t i = 0; i < m.size(); i += 3) area += TriangleArea(m, i);
        EXPECT_NEAR(area, c.area, 1e-2f) << c.x0 << " " << c.square;
    }
}

TEST(HoleCutterTest, MapsTheSpriteOntoTheFrameAndLeavesOtherMeshes) {
    HoleCutter cutter;
    cutter.x0 = cutter.y0 = 0.25f;
    cutter.x1 = cutter.y1 = 0.75f;
    UIMesh m = Plain(-100, -50, 100, 50);
    cutter.ModifyMesh(m);
    // Left segment: x from -100 to -50, u from 0 to 0.25 over the full height.
    EXPECT_FLOAT_EQ(m[2].position.x, -50);
    EXPECT_FLOAT_EQ(m[2].uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(m[2].uv0.y, 1);
    // Above the hole: v from 0.75 up.
    EXPECT_FLOAT_EQ(m[18].uv0.y, 0.75f);

    UIMesh sliced = Plain(0, 0, 1, 1);
    const UIMesh more = Plain(1, 0, 2, 1);
    sliced.insert(sliced.end(), more.begin(), more.end());
    cutter.ModifyMesh(sliced);
    // Cutting would have changed the count, so twelve vertices show that the mesh was passed over.
    EXPECT_EQ(sliced.size(), 12u);
}

}  // namespace
