/*
 * Works out grids, edge pairs, places and sizes from plain numbers and keeps no state.
 * PlaceOnBoard builds on CellOf, and WaitingScale on WaitingGrowth. A grid needs at least one
 * column and one row, since both are divided by.
 */
#include "games/puzzle/puzzle_rules.h"

#include <algorithm>
#include <cmath>

namespace puzzle {

namespace {

// A twelve-piece puzzle's waiting piece, its longer side in board units.
constexpr float kWaitingCell = 240;

}  // namespace

std::optional<PieceCount> PieceCountOf(int pieces) {
    for (PieceCount c : kPieceCounts)
        if (PiecesIn(c) == pieces) return c;
    return std::nullopt;
}

Grid GridFor(PieceCount count) {
    switch (count) {
        case PieceCount::Four:
            return {2, 2};
        case PieceCount::Six:
            return {3, 2};
        case PieceCount::Twenty:
            return {5, 4};
        case PieceCount::Twelve:
            break;
    }
    return {4, 3};
}

std::vector<EdgePair> EdgePairs(Grid grid) {
    std::vector<EdgePair> pairs;
    const int n = grid.pieces();
    for (int k = 0; k + grid.columns < n; ++k) pairs.push_back({{k, 1}, {k + grid.columns, 3}});
    // The last column has no right neighbour: in a 4x3 grid piece 3 must not pair with piece 4,
    // which starts the next row.
    for (int k = 0; k < n; ++k)
        if (k % grid.columns != grid.columns - 1) pairs.push_back({{k, 2}, {k + 1, 0}});
    return pairs;
}

engine::RectF CellOf(Grid grid, int k) {
    const float w = 1.0f / float(grid.columns), h = 1.0f / float(grid.rows);
    return {float(k % grid.columns) * w, float(k / grid.columns) * h, w, h};
}

// Piece 5 of a 4x3 grid on a 1600x1200 board lies at (0.25 + 0.125 - 0.5) * 1600 = -200 across and
// 0 up.
engine::Vec2 PlaceOnBoard(Grid grid, engine::Vec2 board, int k) {
    const engine::RectF cell = CellOf(grid, k);
    return {(cell.x + cell.width / 2 - 0.5f) * board.x,
            (cell.y + cell.height / 2 - 0.5f) * board.y};
}

float WaitingGrowth(Grid grid) {
    if (grid.pieces() <= 4) return 1.5f;
    if (grid.pieces() <= 6) return 1.25f;
    return 1;
}

float WaitingScale(Grid grid, engine::Vec2 board) {
    const float cell = std::max(board.x / float(grid.columns), board.y / float(grid.rows));
    // On a 1600x1200 board four pieces wait at 240 * 1.5 / 800 = 0.45 and twenty at 240 / 320 =
    // 0.75. The cap keeps a piece from waiting larger than it lies on the board.
    return cell > 0 ? std::min(1.0f, kWaitingCell * WaitingGrowth(grid) / cell) : 1.0f;
}

engine::Vec4 TextureRectFraction(float x, float y, float width, float height, int textureWidth,
                                 int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0) return {0, 0, 1, 1};
    const float w = float(textureWidth), h = float(textureHeight);
    return {x / w, y / h, width / w, height / h};
}

bool TapSendsHome(engine::Vec2 offset, engine::Vec2 cell) {
    constexpr float kReach = 0.75f;  // half a cell, and a quarter more
    // With a 400x300 cell the tap may be up to 300 units to either side and 225 up or down, limits
    // included.
    return std::fabs(offset.x) <= kReach * std::fabs(cell.x) &&
           std::fabs(offset.y) <= kReach * std::fabs(cell.y);
}

}  // namespace puzzle
