/*
 * Reduces the differences of a picture by editing the pixels of picture B. SlotsLeftOut decides
 * which slots go, and WithSlotsLeftOut uses those flags, indexed by slot, to copy A over B;
 * SpritePixels can supply both images.
 */
#include "games/differences/left_out_differences.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "games/differences/reference_map.h"

namespace differences {

// Coded slots {yes, no, yes, yes} with 2 asked give {kept, out, kept, out}. Asking for more than
// are coded keeps each coded slot; asking for 0 leaves out every slot.
std::vector<bool> SlotsLeftOut(const std::vector<bool>& coded, int asked) {
    std::vector<bool> leftOut(coded.size(), true);
    int kept = 0;
    for (std::size_t slot = 0; slot < coded.size() && kept < asked; ++slot)
        if (coded[slot]) {
            leftOut[slot] = false;
            ++kept;
        }
    return leftOut;
}

engine::Image WithSlotsLeftOut(const engine::Image& a, const engine::Image& b,
                               const engine::Texture& map, const std::vector<bool>& leftOut) {
    engine::Image out = b;
    if (!engine::HasValidSize(a) || !engine::HasValidSize(b) || a.width != b.width ||
        a.height != b.height || map.width() <= 0 || map.height() <= 0 || !map.data())
        return out;
    const int w = b.width, h = b.height, mw = map.width(), mh = map.height();
    const std::uint8_t* codes = map.data();
    for (int y = 0; y < h; ++y) {
        // Row 999 of a 1000 high picture reads row 249 of a 250 high map. The product is taken in
        // 64 bits so that large sizes don't overflow.
        const int my = std::min(mh - 1, int(std::int64_t(y) * mh / h));
        for (int x = 0; x < w; ++x) {
            const int mx = std::min(mw - 1, int(std::int64_t(x) * mw / w));
            // The code is the first of the four bytes of a map pixel; 145 belongs to slot 2.
            const std::optional<int> slot =
                SlotOfCode(codes[(std::size_t(my) * std::size_t(mw) + std::size_t(mx)) * 4]);
            if (!slot || *slot >= int(leftOut.size()) || !leftOut[std::size_t(*slot)]) continue;
            // One offset serves both pictures because their sizes were checked to be equal.
            const std::size_t at = engine::PixelOffset(b, x, y);
            std::memcpy(out.rgba.data() + at, a.rgba.data() + at, 4);
        }
    }
    return out;
}

engine::Image SpritePixels(const engine::Sprite& sprite) {
    const engine::TexturePtr& texture = sprite.texture();
    if (!texture) return {};
    const engine::RectF r = sprite.rect();
    // The rectangle is clipped to the texture, so the row copies below stay within its width and
    // height.
    const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    const int x1 = std::min(texture->width(), int(r.xMax()));
    const int y1 = std::min(texture->height(), int(r.yMax()));
    engine::Image out = engine::MakeImage(x1 - x0, y1 - y0);
    if (!engine::HasValidSize(out)) return {};
    const std::uint8_t* pixels = texture->data();
    for (int y = y0; y < y1; ++y)
        std::memcpy(out.rgba.data() + engine::PixelOffset(out, 0, y - y0),
                    pixels + (std::size_t(y) * std::size_t(texture->width()) + std::size_t(x0)) * 4,
                    std::size_t(x1 - x0) * 4);
    return out;
}

}  // namespace differences
