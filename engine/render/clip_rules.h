#pragma once
// When a damaged frame cuts a batch's triangles to the damaged cells on the CPU and when it
// draws them whole through the stencil mask of the cells instead.
#include <cstddef>

#include "engine/core/math.h"

namespace engine {

enum class DamagedDraw {
    Clipped,  // only the pieces inside the cells are drawn, without the mask
    Masked,   // the batch whole, the stencil rejecting what lies outside the cells
};

struct BatchClipFacts {
    bool plainShader = true;      // the default shader: its pixels follow from the vertices alone
    bool flatView = true;         // FlatView of the frame's view
    bool disjointAreas = true;    // no pixel lies in two damaged areas
    bool clippingAllowed = true;  // the renderer's limits allow cutting at all
};

DamagedDraw ChooseDamagedDraw(const BatchClipFacts& facts);

// The view maps x and y affinely onto the screen, whatever z is: cuts in pixels are cuts in
// world space, and attributes interpolate linearly across the pieces.
bool FlatView(const Mat4& viewProjection);

// The most vertices the pieces of a batch of `vertices` may come to before drawing it whole
// through the mask is the cheaper way, when cutting spares the rasteriser `sparedPixels` (those
// the mask would reject). Each vertex more costs the software renderer's main thread its setup;
// a rejected pixel costs its raster threads far less: one vertex more is worth
// `pixelsPerVertex` spared (0: any number of pieces is).
std::size_t MostClippedVertices(std::size_t vertices, long sparedPixels, long pixelsPerVertex);

}  // namespace engine
