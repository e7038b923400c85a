#pragma once
// Asking for fewer differences than a picture has: the ones left out are made truly not there,
// picture A's pixels drawn into picture B over their areas of the reference map.
#include <vector>

#include "engine/storage/image.h"

namespace engine {
class Texture;
class Sprite;
}  // namespace engine

namespace differences {

// The slots left out when `asked` differences are to be found: every coded slot after the
// first `asked` coded ones, and every slot without a code (none of its pixels can be found).
std::vector<bool> SlotsLeftOut(const std::vector<bool>& coded, int asked);
// Picture B with picture A's pixel wherever the map's code belongs to a left-out slot. The map
// may have another resolution: each picture pixel reads the map pixel over it. Pictures of
// different sizes, or an empty map, give B unchanged.
engine::Image WithSlotsLeftOut(const engine::Image& a, const engine::Image& b,
                               const engine::Texture& map, const std::vector<bool>& leftOut);
// The pixels of a sprite's rectangle of its texture (empty for a sprite without one).
engine::Image SpritePixels(const engine::Sprite& sprite);

}  // namespace differences
