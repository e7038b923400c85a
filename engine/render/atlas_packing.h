#pragma once
// Packing small pictures into shared atlas pages, so that the UI drawn from them shares one
// texture and joins one draw call. Pure rules: where each picture goes, and the page's pixels.
// Each picture is extruded by one pixel on every side (its edge pixels repeated), so bilinear
// filtering at its border reads the picture's own edge, as it would on a texture of its own.
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/image.h"

namespace engine {

struct AtlasSize {
    int width = 0, height = 0;
};

struct AtlasPlacement {
    int page = -1;  // -1: the picture is larger than a page and is left out
    RectF rect;     // the picture's own pixels on its page (origin bottom-left)
};

struct AtlasLayout {
    std::vector<AtlasPlacement> placements;  // one per input, in input order
    std::vector<AtlasSize> pages;
};

inline constexpr int kAtlasPadding = 1;

// Rows of pictures, tallest first, on pages no wider or taller than maxSide.
AtlasLayout PackAtlas(std::span<const AtlasSize> sizes, int maxSide);

// The picture with its one-pixel extrusion, kAtlasPadding wider on every side: what its cell on
// a page holds, for writing one picture at a time into a page already made.
Image ExtrudedCell(const Image& picture);

// The page's pixels: each picture placed on it (an image per placement; those of other pages or
// of the wrong size are skipped) with its one-pixel extrusion; the rest transparent.
Image ComposeAtlasPage(const AtlasLayout& layout, int page, std::span<const Image> images);

}  // namespace engine
