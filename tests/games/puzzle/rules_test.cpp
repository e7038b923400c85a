// The piece counts and their grids, the edge pairs, the cells and places, the waiting sizes and
// where the pieces wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/puzzle/puzzle_rules.h"
#include "games/puzzle/waiting_rules.h"

namespace {

using puzzle::EdgeRef;

TEST(PuzzleRules, EachCountHasItsGridAndOtherNumbersAreNoCount) {
    const struct {
        int pieces;
        puzzle::Grid grid;
    } cases[] = {{4, {2, 2}}, {6, {3, 2}}, {12, {4, 3}}, {20, {5, 4}}};
    for (const auto& c : cases) {
        const auto count = puzzle::PieceCountOf(c.pieces);
        // An assertion that stops the test, because the next lines dereference `count` and a
        // number without a piece count yields an empty one.
        ASSERT_TRUE(count) << c.pieces;
        EXPECT_EQ(puzzle::GridFor(*count), c.grid) << c.pieces;
        EXPECT_EQ(puzzle::GridFor(*count).pieces(), c.pieces);
    }
    // 9 and 16 would make square grids of 3 x 3 and 4 x 4 but are not offered, 5 and 21 lie just
    // past offered counts, and zero and a negative number must be turned down as well.
    for (int n : {0, 1, 5, 9, 16, 21, -4}) EXPECT_FALSE(puzzle::PieceCountOf(n)) << n;
    EXPECT_EQ(puzzle::kDefaultPieceCount, puzzle::PieceCount::Twelve);
}

TEST(PuzzleRules, EdgePairsJoinEveryNeighbourOnceVerticalFirst) {
    // The twelve-piece board's table: the first and last pair of each kind.
    const auto pairs = puzzle::EdgePairs({4, 3});
    // Four columns by three rows give 4 * 2 = 8 vertical pairs at indices 0 to 7 and 3 * 3 = 9
    // horizontal ones at 8 to 16, 17 in all. The check must stop the test on failure, since the
    // lines below index up to 16.
    ASSERT_EQ(pairs.size(), 17u);
    // Sides run 0 left, 1 top, 2 right, 3 bottom, so piece 0's top meets the bottom of piece 4,
    // the one a full row of four further on.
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
            // Pieces are numbered along the rows from the bottom, so the neighbour above is one
            // row's worth of columns further and the neighbour to the right is one further. `a` is
            // thus the lower-numbered piece of its pair.
            EXPECT_EQ(p.b.piece - p.a.piece, p.a.side == 1 ? g.columns : 1);
            EXPECT_LT(p.b.piece, g.pieces());
            if (p.a.side == 2) {
                horizontal = true;
                // With four columns, pieces 3 and 4 also differ by 1 but lie in different rows, so
                // the difference checked above would let that false pair through.
                EXPECT_NE(p.a.piece % g.columns, g.columns - 1) << "no pair across the row end";
            } else {
                // The flag stays set from the first horizontal pair on, so a vertical pair turning
                // up later fails here.
                EXPECT_FALSE(horizontal) << "vertical pairs come first";
            }
            // `insert` reports false for a side already in the set, so a side used by two pairs
            // fails, whether it came as `a` or as `b`.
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
            // The column is the remainder and the row the quotient: piece 5 of the 4 x 3 grid is
            // in column 1, row 1, so its cell starts at (0.25, 0.333).
            EXPECT_NEAR(c.x, float(k % g.columns) / float(g.columns), 1e-6f);
            EXPECT_NEAR(c.y, float(k / g.columns) / float(g.rows), 1e-6f);
            EXPECT_LE(c.xMax(), 1 + 1e-6f);
            EXPECT_LE(c.yMax(), 1 + 1e-6f);
            area += c.width * c.height;
            const engine::Vec2 at = puzzle::PlaceOnBoard(g, board, k);
            // Cells count from the picture's bottom left corner but places from the board's
            // centre, hence the 0.5. Piece 0 of twelve has its centre at (0.125, 0.167), which
            // gives (-600, -400) on this board.
            EXPECT_NEAR(at.x, (c.center().x - 0.5f) * board.x, 1e-3f);
            EXPECT_NEAR(at.y, (c.center().y - 0.5f) * board.y, 1e-3f);
        }
        // The corner and bounds checks alone would pass cells that are too small and leave gaps; a
        // total area of 1 rules that out.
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
        // Which side is longer depends on the grid: 2 x 2 cells are 800 x 600 and wait at 800 *
        // 0.45 = 360, while 3 x 2 cells are 533 x 600, so there the height counts, 600 * 0.5 =
        // 300. Both equal the twelve's 240 times the growth.
        const float cell = std::max(board.x / float(c.grid.columns), board.y / float(c.grid.rows));
        EXPECT_NEAR(cell * puzzle::WaitingScale(c.grid, board), c.longerSide, 0.01f);
    }
    // Cells smaller than a waiting one wait at full size.
    EXPECT_FLOAT_EQ(puzzle::WaitingScale({4, 3}, {400, 300}), 1);
}

// The room the app gives them: a 60-unit margin, the back button's 340 from the top corners,
// the 1600 x 1200 board in a 14-unit frame; screens 2048 units high.
puzzle::WaitingSpace Space(engine::Vec2 screen, puzzle::Grid grid) {
    const engine::Vec2 board{1600, 1200};
    const engine::Vec2 cell{board.x / float(grid.columns), board.y / float(grid.rows)};
    puzzle::WaitingSpace s;
    s.screen = screen;
    s.margin = 60;
    s.corner = 340;
    s.board = board + engine::Vec2{28, 28};
    s.piece = cell * (puzzle::WaitingScale(grid, board) * 1.4f);
    s.pieces = grid.pieces();
    return s;
}

struct Box {
    engine::Vec2 min, max;
    // The gap between two boxes, the larger of across and down; negative where they overlap.
    float GapTo(const Box& o) const {
        return std::max(std::max(min.x - o.max.x, o.min.x - max.x),
                        std::max(min.y - o.max.y, o.min.y - max.y));
    }
};
Box Around(engine::Vec2 centre, engine::Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

TEST(PuzzleRules, WaitingPiecesKeepClearOfEachOtherTheBoardTheEdgesAndTheCorners) {
    // Phones and tablets both ways, square, 21:9 and the tall 20:9 (width x height pixels).
    const engine::Vec2 screens[] = {{360, 640},   {640, 360},  {412, 915}, {915, 412},
                                    {768, 1024},  {1024, 768}, {800, 800}, {2520, 1080},
                                    {1080, 2520}, {1080, 2400}};
    for (const engine::Vec2 px : screens)
        for (puzzle::PieceCount count : puzzle::kPieceCounts) {
            const engine::Vec2 screen{2048 * px.x / px.y, 2048};
            const puzzle::Grid grid = puzzle::GridFor(count);
            const puzzle::WaitingSpace space = Space(screen, grid);
            SCOPED_TRACE(std::to_string(int(px.x)) + "x" + std::to_string(int(px.y)) + ", " +
                         std::to_string(grid.pieces()) + " pieces");
            const puzzle::WaitingLayout l = puzzle::LayOutWaiting(space);
            ASSERT_EQ(int(l.places.size()), grid.pieces());
            EXPECT_GT(l.scale, 0.3f);
            EXPECT_LE(l.scale, 1);
            // Beside the board on a long screen held sideways, above and below it upright.
            if (px.x >= 1.5f * px.y) {
                EXPECT_TRUE(l.beside);
            }
            if (px.y >= 1.5f * px.x) {
                EXPECT_FALSE(l.beside);
            }
            const Box screenBox = Around({0, 0}, screen);
            const Box corners[] = {
                {{screenBox.min.x, screenBox.max.y - space.corner},
                 {screenBox.min.x + space.corner, screenBox.max.y}},
                {{screenBox.max.x - space.corner, screenBox.max.y - space.corner}, screenBox.max}};
            std::vector<Box> boxes = {Around(l.boardCentre, space.board * l.scale)};
            for (const engine::Vec2 at : l.places)
                boxes.push_back(Around(at, space.piece * l.scale));
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Box& b = boxes[i];
                EXPECT_GE(b.min.x, screenBox.min.x + 60 - 0.01f) << i;
                EXPECT_GE(b.min.y, screenBox.min.y + 60 - 0.01f) << i;
                EXPECT_LE(b.max.x, screenBox.max.x - 60 + 0.01f) << i;
                EXPECT_LE(b.max.y, screenBox.max.y - 60 + 0.01f) << i;
                for (const Box& c : corners) EXPECT_GE(b.GapTo(c), -0.01f) << i;
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_GE(b.GapTo(boxes[j]), (i == 0 ? 60 : 0) - 0.01f) << i << " and " << j;
            }
        }
}

TEST(PuzzleRules, WaitingPiecesAlternateBetweenTheTwoGroupsRowByRow) {
    // 20 pieces on a phone held sideways: two groups of 10 beside the board, the even places on
    // the left, each group filling its rows from the top, left to right.
    const puzzle::WaitingLayout l = puzzle::LayOutWaiting(
        Space({2048 * 915 / 412.0f, 2048}, puzzle::GridFor(puzzle::PieceCount::Twenty)));
    ASSERT_TRUE(l.beside);
    ASSERT_EQ(l.places.size(), 20u);
    for (int h = 0; h < 20; ++h) EXPECT_EQ(l.places[h].x < 0, h % 2 == 0) << h;
    ASSERT_GT(l.columns, 1);
    EXPECT_FLOAT_EQ(l.places[0].y, l.places[2].y) << "one row";
    EXPECT_LT(l.places[0].x, l.places[2].x);
    EXPECT_GT(l.places[0].y, l.places[2 * l.columns].y) << "the next row is lower";
    // The two groups mirror each other about the board: the left's outer column, the right's.
    const engine::Vec2 mirror = l.places[2 * (l.columns - 1) + 1];
    EXPECT_FLOAT_EQ(l.places[0].x, -mirror.x);
    EXPECT_FLOAT_EQ(l.places[0].y, mirror.y);
}

TEST(PuzzleRules, TextureRectIsTheSpriteAsFractionsOfItsTexture) {
    // Horizontal values are divided by the texture's width and vertical ones by its height: 512 /
    // 1024 and 384 / 768 both come to 0.5, though the sprite is not square.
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
