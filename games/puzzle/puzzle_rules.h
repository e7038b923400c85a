#pragma once
// The board's pure rules: the piece counts and their grids, the edge pairs of neighbouring
// pieces, where each piece belongs and how big the scattered pieces wait (where they wait:
// waiting_rules.h).
#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"  // RectF

namespace puzzle {

constexpr int kSides = 4;  // left, top, right, bottom

// The sizes a child can choose; twelve unless chosen otherwise.
enum class PieceCount { Four = 4, Six = 6, Twelve = 12, Twenty = 20 };
inline constexpr std::array<PieceCount, 4> kPieceCounts = {PieceCount::Four, PieceCount::Six,
                                                           PieceCount::Twelve, PieceCount::Twenty};
inline constexpr PieceCount kDefaultPieceCount = PieceCount::Twelve;

constexpr int PiecesIn(PieceCount count) {
    return static_cast<int>(count);
}
// The count a number names, when it is one of the choices.
std::optional<PieceCount> PieceCountOf(int pieces);

// Pieces in grid order: piece k sits in column k % columns (0 = left) and row k / columns
// (0 = bottom row).
struct Grid {
    int columns = 4;
    int rows = 3;
    constexpr int pieces() const { return columns * rows; }
    constexpr bool operator==(const Grid&) const = default;
};
// 2x2, 3x2, 4x3 and 5x4: always at least as many columns as rows, for the pictures' 4:3.
Grid GridFor(PieceCount count);

struct EdgeRef {
    int piece = 0;
    int side = 0;
    constexpr bool operator==(const EdgeRef&) const = default;
};
struct EdgePair {
    EdgeRef a, b;
};

// Vertical pairs (top of k with bottom of k + columns) first, then horizontal (right of k with
// left of k + 1), in the order they are joined.
std::vector<EdgePair> EdgePairs(Grid grid);

// Piece k's cell in picture coordinates (0 to 1 across the picture, y up).
engine::RectF CellOf(Grid grid, int k);
// Piece k's centre on a board of the given size, from the board's centre.
engine::Vec2 PlaceOnBoard(Grid grid, engine::Vec2 board, int k);

// How much larger than a twelve-piece puzzle's its pieces wait: the few big pieces of the
// smallest puzzles wait larger, twenty wait as large as twelve.
float WaitingGrowth(Grid grid);
// A waiting piece's scale: its longer side 240 layout units (60 % of a twelve-piece cell) times
// WaitingGrowth, so the small cells of twenty pieces shrink less and stay easy to pick up.
float WaitingScale(Grid grid, engine::Vec2 board);

// A tap on the board sends a lifted piece to its place when it lands on the piece's cell or
// within a quarter of a cell around it; `offset` is from the place to the tap, in board units.
bool TapSendsHome(engine::Vec2 offset, engine::Vec2 cell);

// The picture's rectangle inside its texture as fractions of the texture size.
engine::Vec4 TextureRectFraction(float x, float y, float width, float height, int textureWidth,
                                 int textureHeight);

}  // namespace puzzle
