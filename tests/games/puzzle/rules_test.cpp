// The piece counts and their grids, the edge pairs, the cells and places, the waiting places
// and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "games/puzzle/puzzle_rules.h"

namespace {

using puzzle::EdgeRef;

TEST(PuzzleRules, EachCountHasItsGridAndOtherNumbersAreNoCount) {
    const struct {
        int pieces;
        puzzle::Grid grid;
    } cases[] = {{4, {2, 2}}, {6, {3, 2}}, {12, {4, 3}}, {20, {5, 4}}};
    for (const auto& c : cases) {
        const auto count = puzzle::PieceCountOf(c.pieces);
        ASSERT_TRUE(count) << c.pieces;
        EXPECT_EQ(puzzle::GridFor(*count), c.grid) << c.pieces;
        EXPECT_EQ(puzzle::GridFor(*count).pieces(), c.pieces);
    }
    for (int n : {0, 1, 5, 9, 16, 21, -4}) EXPECT_FALSE(puzzle::PieceCountOf(n)) << n;
    EXPECT_EQ(puzzle::kDefaultPieceCount, puzzle::PieceCount::Twelve);
}

TEST(PuzzleRules, EdgePairsJoinEveryNeighbourOnceVerticalFirst) {
    // The twelve-piece board's table: the first and last pair of each kind.
    const auto pairs = puzzle::EdgePairs({4, 3});
    ASSERT_EQ(pairs.size(), 17u);
    EXPECT_EQ(pairs[0].a, (EdgeRef{0, 1}));
    EXPECT_EQ(pairs[0].b, (EdgeRef{4, 3}));
    EXPECT_EQ(pairs[7].a, (EdgeRef{7, 1}));
    EXPECT_EQ(pairs[7].b, (EdgeRef{11, 3}));
    EXPECT_EQ(pairs[8].a, (EdgeRef{0, 2}));
    EXPECT_EQ(pairs[8].b, (EdgeRef{1, 0}));
    EXPECT_EQ(pairs[16].a, (EdgeRef{10, 2}));
    EXPECT_EQ(pairs[16].b, (EdgeRef{11, 0}));
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        const puzzle::Grid g = puzzle::GridFor(count);
        SCOPED_TRACE(g.pieces());
        std::set<std::pair<int, int>> used;
        bool horizontal = false;
        for (const auto& p : puzzle::EdgePairs(g)) {
            // Opposite sides of grid neighbours: top meets bottom one row up, right meets left.
            EXPECT_EQ((p.a.side + 2) % 4, p.b.side);
            EXPECT_EQ(p.b.piece - p.a.piece, p.a.side == 1 ? g.columns : 1);
            EXPECT_LT(p.b.piece, g.pieces());
            if (p.a.side == 2) {
                horizontal = true;
                EXPECT_NE(p.a.piece % g.columns, g.columns - 1) << "no pair across the row end";
            } else {
                EXPECT_FALSE(horizontal) << "vertical pairs come first";
            }
            EXPECT_TRUE(used.insert({p.a.piece, p.a.side}).second);
            EXPECT_TRUE(used.insert({p.b.piece, p.b.side}).second);
        }
        // Every side but the outline's 2 (columns + rows) has its neighbour.
        EXPECT_EQ(used.size(), size_t(4 * g.pieces() - 2 * (g.columns + g.rows)));
    }
}

TEST(PuzzleRules, CellsTileThePictureAndPlacesCentreThemOnTheBoard) {
    const engine::Vec2 board{1600, 1200};
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        const puzzle::Grid g = puzzle::GridFor(count);
        SCOPED_TRACE(g.pieces());
        float area = 0;
        for (int k = 0; k < g.pieces(); ++k) {
            const engine::RectF c = puzzle::CellOf(g, k);
            EXPECT_NEAR(c.x, float(k % g.columns) / float(g.columns), 1e-6f);
            EXPECT_NEAR(c.y, float(k / g.columns) / float(g.rows), 1e-6f);
            EXPECT_LE(c.xMax(), 1 + 1e-6f);
            EXPECT_LE(c.yMax(), 1 + 1e-6f);
            area += c.width * c.height;
            const engine::Vec2 at = puzzle::PlaceOnBoard(g, board, k);
            EXPECT_NEAR(at.x, (c.center().x - 0.5f) * board.x, 1e-3f);
            EXPECT_NEAR(at.y, (c.center().y - 0.5f) * board.y, 1e-3f);
        }
        EXPECT_NEAR(area, 1, 1e-5f);
        // Piece 0 at the bottom left, the last at the top right.
        EXPECT_LT(puzzle::PlaceOnBoard(g, board, 0).x, 0);
        EXPECT_LT(puzzle::PlaceOnBoard(g, board, 0).y, 0);
        EXPECT_GT(puzzle::PlaceOnBoard(g, board, g.pieces() - 1).x, 0);
        EXPECT_GT(puzzle::PlaceOnBoard(g, board, g.pieces() - 1).y, 0);
    }
}

TEST(PuzzleRules, WaitingPiecesAreNoSmallerThanTwelvesAndTheFewBigOnesLarger) {
    const engine::Vec2 board{1600, 1200};
    const struct {
        puzzle::Grid grid;
        float growth, scale, longerSide;
    } cases[] = {{{2, 2}, 1.5f, 0.45f, 360},
                 {{3, 2}, 1.25f, 0.5f, 300},
                 {{4, 3}, 1, 0.6f, 240},
                 {{5, 4}, 1, 0.75f, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid.pieces());
        EXPECT_FLOAT_EQ(puzzle::WaitingGrowth(c.grid), c.growth);
        EXPECT_FLOAT_EQ(puzzle::WaitingScale(c.grid, board), c.scale);
        const float cell = std::max(board.x / float(c.grid.columns), board.y / float(c.grid.rows));
        EXPECT_NEAR(cell * puzzle::WaitingScale(c.grid, board), c.longerSide, 0.01f);
    }
    // Cells smaller than a waiting one wait at full size.
    EXPECT_FLOAT_EQ(puzzle::WaitingScale({4, 3}, {400, 300}), 1);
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

TEST(PuzzleRules, CrowdedWaitingPiecesStaggerTowardsTheBoardAsFarAsItLeavesRoom) {
    const engine::Vec3 c[4] = {{-1000, -700, 0}, {-1000, 400, 0}, {1000, 400, 0}, {1000, -700, 0}};
    // Pieces 0, 4, 8 stay on the left edge, 2, 6 step right; 1, 5 stay on the right, 3, 7 step
    // left; along each edge they keep their places.
    for (int h = 0; h < 8; ++h) {
        SCOPED_TRACE(h);
        const engine::Vec3 plain = puzzle::ScatterPosition(c, h, 20);
        const engine::Vec3 p = puzzle::ScatterPosition(c, h, 20, 150);
        const bool in = (h / 2) % 2 == 1;
        const float towards = h % 2 == 0 ? 150 : -150;
        EXPECT_FLOAT_EQ(p.x, plain.x + (in ? towards : 0));
        EXPECT_FLOAT_EQ(p.y, plain.y);
    }
    const struct {
        const char* what;
        float spacing, along, across, room, step;
    } steps[] = {
        {"room along the edge", 300, 250, 200, 500, 0},
        {"crowded, room to step in", 100, 250, 200, 500, 200},
        {"crowded, the board near", 100, 250, 200, 250, 150},
        {"crowded, the board too near for half a step", 100, 250, 200, 180, 0},
        {"crowded, the board touching", 100, 250, 200, 80, 0},
    };
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(puzzle::StaggerStep(s.spacing, s.along, s.across, s.room), s.step)
            << s.what;
}

TEST(PuzzleRules, TextureRectIsTheSpriteAsFractionsOfItsTexture) {
    const engine::Vec4 r = puzzle::TextureRectFraction(256, 0, 512, 384, 1024, 768);
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.z, 0.5f);
    EXPECT_FLOAT_EQ(r.w, 0.5f);
}

}  // namespace

namespace {

TEST(PuzzleRules, ATapSendsAPieceHomeOnItsCellOrAQuarterCellAroundIt) {
    const engine::Vec2 cell{400, 300};
    const struct {
        engine::Vec2 offset;
        bool home;
    } cases[] = {
        {{0, 0}, true},       {{199, 149}, true},   {{300, 0}, true},   {{0, -225}, true},
        {{300.5f, 0}, false}, {{0, 225.5f}, false}, {{-400, 0}, false}, {{250, 250}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzle::TapSendsHome(c.offset, cell), c.home) << c.offset.x << "," << c.offset.y;
}

}  // namespace
