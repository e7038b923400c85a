#pragma once
// Pure pixel work of the painting game: the fill mask of a coloring picture, its unpainted and
// line-art layers, the span flood fill and the byte order fix of decoded paintings.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/storage/image.h"

namespace paint {

// A picture pixel whose alpha is above 0.4 (102 of 255) is on the mask: it can be filled.
constexpr std::uint8_t kMaskThreshold = 102;

// One byte per pixel, rows bottom-up: 1 on, 0 off.
std::vector<std::uint8_t> BuildMask(const engine::Image& picture);

// The unpainted picture: white on mask-on pixels, black on the others, the picture's alpha.
std::vector<std::uint8_t> UnpaintedPixels(const engine::Image& picture);

// The outlines drawn above the painting so a fill's edge always lies under a line: the ink
// color with an alpha that grows from 0 on fully fillable pixels to 255 on pure outline
// pixels (alpha 100 in the content), keeping the soft edges of the drawing.
engine::Image LineArt(const engine::Image& picture, engine::Rgba ink);

// Rows touched by a fill; empty when nothing changed.
struct RowRange {
    int first = 0, last = -1;
    bool empty() const { return last < first; }
};

// A 4-connected scanline fill that joins pixels by mask state alone, so painted regions can be
// painted again. Keeps one reusable work buffer (a visit stamp per pixel and the span stack);
// nothing else is allocated per fill and nothing recurses.
class SpanFiller {
  public:
    // Fills from (x, y) with color. A start on a mask-off pixel (an outline) or outside the
    // picture colors nothing.
    RowRange Fill(std::span<std::uint8_t> rgba, std::span<const std::uint8_t> mask, int width,
                  int height, int x, int y, engine::Rgba color);

  private:
    struct Seed {
        int x1, x2, y, dy;
    };
    std::vector<std::uint8_t> visited_;  // == stamp_: already filled by this fill
    std::uint8_t stamp_ = 0;
    std::vector<Seed> stack_;
};

}  // namespace paint
