#include "games/puzzle/puzzle_rules.h"

namespace puzzle {

std::array<EdgePair, kEdgePairCount> EdgePairs() {
    std::array<EdgePair, kEdgePairCount> pairs{};
    int n = 0;
    for (int k = 0; k + kColumns < kPieces; ++k) pairs[n++] = {{k, 1}, {k + kColumns, 3}};
    for (int k = 0; k < kPieces; ++k)
        if (k % kColumns != kColumns - 1) pairs[n++] = {{k, 2}, {k + 1, 0}};
    return pairs;
}

engine::Vec3 ScatterPosition(const engine::Vec3 corners[4], int h, int n) {
    const float t = n > 1 ? engine::Clamp01(float(h) / float(n - 1)) : 0.0f;
    const engine::Vec3 bottomLeft = corners[0], topLeft = corners[1], topRight = corners[2],
                       bottomRight = corners[3];
    if (h % 2 == 0) return topLeft + (bottomLeft - topLeft) * t;
    return topRight + (bottomRight - topRight) * t;
}

engine::Vec4 TextureRectFraction(float x, float y, float width, float height, int textureWidth,
                                 int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0) return {0, 0, 1, 1};
    const float w = float(textureWidth), h = float(textureHeight);
    return {x / w, y / h, width / w, height / h};
}

}  // namespace puzzle
