#pragma once
// The regions of a colouring picture a child chooses among without touch: the 4-connected
// patches of its fill mask, each with one point inside it to fill from.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace paint {

struct RegionSpot {
    engine::Vec2 pixel;  // a pixel of the region, as near its middle as the region allows
    int size = 0;        // pixels in the region
};

// The regions of the mask (one byte per pixel, rows bottom-up, 1 on) of at least `minPixels`
// pixels, in the order their first pixel comes (rows from the bottom). The point of each is its
// pixel nearest to its centroid, so a ring or a curved region still gets a point inside.
std::vector<RegionSpot> FindRegions(std::span<const std::uint8_t> mask, int width, int height,
                                    int minPixels);

}  // namespace paint
