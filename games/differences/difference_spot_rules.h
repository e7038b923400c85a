#pragma once
// Where keys and switches can look on a differences picture: an even grid of spots, so the
// spots give nothing away; the spot of a cell that holds a difference taps the difference
// itself, so choosing that cell finds it. Positions are fractions of the picture.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Texture;
}

namespace differences {

// For each of the first `slots` slots, the pixel of its codes nearest to their centroid (so
// a tap there reads the slot), as fractions of the map; none for a slot without pixels.
std::vector<std::optional<engine::Vec2>> DifferenceCentres(const engine::Texture* reference,
                                                           int slots);

struct Spot {
    engine::RectF cell;  // fractions of the picture
    engine::Vec2 tapAt;  // fractions of the picture
};

// Rows from the top, each from the left. The coarsest of a few grids (4 x 3 up to 10 x 8)
// in which no cell holds two of the differences.
std::vector<Spot> SpotGrid(std::span<const engine::Vec2> differences);

}  // namespace differences
