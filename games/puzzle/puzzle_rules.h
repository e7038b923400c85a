#pragma once
// The board's pure rules: the grid, the edge pairs of neighbouring pieces, where scattered
// pieces wait and how a finger's pixels become layout units.
#include <array>

#include "engine/core/math.h"

namespace puzzle {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kPieces = kColumns * kRows;
constexpr int kSides = 4;  // left, top, right, bottom

struct EdgeRef {
    int piece = 0;
    int side = 0;
    constexpr bool operator==(const EdgeRef&) const = default;
};
struct EdgePair {
    EdgeRef a, b;
};

// Vertical pairs (top of k with bottom of k + 4) first, then horizontal (right of k with left of
// k + 1), in the order they are joined.
constexpr int kEdgePairCount = (kRows - 1) * kColumns + kRows * (kColumns - 1);
std::array<EdgePair, kEdgePairCount> EdgePairs();

// The waiting place of the h-th piece taken (of n): alternately down the left and the right edge
// of the starting area, whose corners are bottom-left, top-left, top-right, bottom-right.
engine::Vec3 ScatterPosition(const engine::Vec3 corners[4], int h, int n);

// The picture's rectangle inside its texture as fractions of the texture size.
engine::Vec4 TextureRectFraction(float x, float y, float width, float height, int textureWidth,
                                 int textureHeight);

}  // namespace puzzle
