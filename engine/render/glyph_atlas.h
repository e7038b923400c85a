#pragma once
// The texture every rasterised glyph lives in, packed in shelves from the top row down. When a
// glyph does not fit the atlas doubles (taller first, then wider) up to the largest side the
// GPU takes; at that size it forgets every glyph and starts empty, so a glyph is never dropped.
// Either way the texture changes and generation() moves on: meshes built with older uv rects
// build again and find their glyphs (rasterised anew where they were forgotten).
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class GlyphAtlas {
  public:
    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;  // pixels, y from the bottom row
    };

    GlyphAtlas(int width, int height, int largestSide);

    // The GPU's largest texture side, once the renderer knows it.
    void SetLargestSide(int side);
    int largestSide() const { return largestSide_; }

    const Slot* Find(std::uint64_t key) const;
    // Room for a w x h bitmap under key (growing or starting afresh as needed); its rows are
    // `alpha` (w bytes each, top row first). Empty only when the bitmap is wider or taller than
    // the largest atlas itself.
    std::optional<Slot> Add(std::uint64_t key, int w, int h, const std::uint8_t* alpha);
    Vec4 UvOf(const Slot& slot) const;

    TexturePtr texture() const { return texture_; }
    int generation() const { return generation_; }
    int timesStartedAfresh() const { return startsAfresh_; }

  private:
    bool Reserve(int w, int h, Slot& out);
    bool Grow();
    void StartAfresh();

    TexturePtr texture_;
    int largestSide_;
    std::unordered_map<std::uint64_t, Slot> slots_;
    int generation_ = 0;
    int startsAfresh_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // packing cursor, from the top row down
};

}  // namespace engine
