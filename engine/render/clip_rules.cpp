/*
 * Chooses, batch by batch, between cutting on the CPU and the stencil mask; one failed condition
 * is enough for the mask.
 */
#include "engine/render/clip_rules.h"

#include <algorithm>
#include <limits>

namespace engine {

DamagedDraw ChooseDamagedDraw(const BatchClipFacts& facts) {
    const bool clips =
        facts.clippingAllowed && facts.plainShader && facts.flatView && facts.disjointAreas;
    return clips ? DamagedDraw::Clipped : DamagedDraw::Masked;
}

bool FlatView(const Mat4& viewProjection) {
    const float* m = viewProjection.m;
    // Column-major: w must be 1 everywhere, and z must not move x or y.
    return m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1 && m[8] == 0 && m[9] == 0;
}

std::size_t MostClippedVertices(std::size_t vertices, long sparedPixels, long pixelsPerVertex) {
    if (pixelsPerVertex <= 0) return std::numeric_limits<std::size_t>::max();
    // A negative saving counts as zero. For 100 vertices, 1000 spared pixels and 250 a vertex, the
    // limit is 104.
    return vertices + std::size_t(std::max(sparedPixels, 0L) / pixelsPerVertex);
}

}  // namespace engine
