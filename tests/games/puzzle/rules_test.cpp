// The grid's edge pairs, the waiting places and the drag scale.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "games/puzzle/puzzle_rules.h"

namespace {

using puzzle::EdgeRef;

TEST(PuzzleRules, EdgePairsJoinEveryNeighbourOnceVerticalFirst) {
    const auto pairs = puzzle::EdgePairs();
    ASSERT_EQ(pairs.size(), 17u);
    // The table's first and last of each kind.
    EXPECT_EQ(pairs[0].a, (EdgeRef{0, 1}));
    EXPECT_EQ(pairs[0].b, (EdgeRef{4, 3}));
    EXPECT_EQ(pairs[7].a, (EdgeRef{7, 1}));
    EXPECT_EQ(pairs[7].b, (EdgeRef{11, 3}));
    EXPECT_EQ(pairs[8].a, (EdgeRef{0, 2}));
    EXPECT_EQ(pairs[8].b, (EdgeRef{1, 0}));
    EXPECT_EQ(pairs[16].a, (EdgeRef{10, 2}));
    EXPECT_EQ(pairs[16].b, (EdgeRef{11, 0}));
    std::set<std::pair<int, int>> used;
    for (const auto& p : pairs) {
        // Opposite sides of grid neighbours: top meets bottom one row up, right meets left.
        EXPECT_EQ((p.a.side + 2) % 4, p.b.side);
        EXPECT_EQ(p.b.piece - p.a.piece, p.a.side == 1 ? 4 : 1);
        if (p.a.side == 2) {
            EXPECT_NE(p.a.piece % 4, 3) << "no pair across the row end";
        }
        EXPECT_TRUE(used.insert({p.a.piece, p.a.side}).second);
        EXPECT_TRUE(used.insert({p.b.piece, p.b.side}).second);
    }
    // 48 sides, 14 of them on the outline.
    EXPECT_EQ(used.size(), 48u - 14u);
}

TEST(PuzzleRules, ScatterAlternatesSidesFromTopToBottom) {
    const engine::Vec3 c[4] = {{-1000, -700, 0}, {-1000, 400, 0}, {1000, 400, 0}, {1000, -700, 0}};
    const struct {
        int h;
        engine::Vec3 at;
    } cases[] = {{0, {-1000, 400, 0}},
                 {1, {1000, 400 - 1100.0f / 11, 0}},
                 {2, {-1000, 400 - 2 * 1100.0f / 11, 0}},
                 {10, {-1000, 400 - 10 * 1100.0f / 11, 0}},
                 {11, {1000, -700, 0}}};
    for (const auto& k : cases) {
        const engine::Vec3 p = puzzle::ScatterPosition(c, k.h, 12);
        EXPECT_FLOAT_EQ(p.x, k.at.x) << k.h;
        EXPECT_NEAR(p.y, k.at.y, 1e-3f) << k.h;
    }
    // A single piece waits at the top left.
    EXPECT_FLOAT_EQ(puzzle::ScatterPosition(c, 0, 1).y, 400);
}

TEST(PuzzleRules, TextureRectIsTheSpriteAsFractionsOfItsTexture) {
    const engine::Vec4 r = puzzle::TextureRectFraction(256, 0, 512, 384, 1024, 768);
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.z, 0.5f);
    EXPECT_FLOAT_EQ(r.w, 0.5f);
}

}  // namespace
