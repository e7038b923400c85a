/*
 * Turns full-size screen pictures into small opaque thumbnails and pastes them onto one page. Both
 * functions work on plain images and keep no state between calls, so pictures can be shrunk one by
 * one and composed at the end. Input they cannot use gives an empty image instead of an error.
 */
#include "autoplay/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace contact_sheet {

engine::Image Shrink(const engine::Image& picture, int longest) {
    if (!engine::HasValidSize(picture) || longest < 1) return {};
    // The cap at 1 keeps small pictures at their own size; 1000 x 500 with longest 250 gives 0.25,
    // so 250 x 125.
    const float s = std::min(1.0f, float(longest) / float(std::max(picture.width, picture.height)));
    // The short side of a very thin picture could round to zero, so each side keeps at least one
    // pixel.
    const int w = std::max(1, int(std::lround(picture.width * s)));
    const int h = std::max(1, int(std::lround(picture.height * s)));
    engine::Image out = engine::MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // At least one source column and row per thumbnail pixel, so n below is never zero.
            const int x0 = x * picture.width / w,
                      x1 = std::max(x0 + 1, (x + 1) * picture.width / w);
            const int y0 = y * picture.height / h,
                      y1 = std::max(y0 + 1, (y + 1) * picture.height / h);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const engine::Rgba p = engine::GetPixel(picture, sx, sy);
                    for (int i = 0; i < 4; ++i) sum[i] += p[std::size_t(i)];
                }
            const unsigned n = unsigned((x1 - x0) * (y1 - y0));
            engine::SetPixel(out, x, y,
                             {std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n),
                              std::uint8_t(sum[2] / n), 255});
        }
    return out;
}

engine::Image Compose(const std::vector<engine::Image>& thumbnails, int columns, int gap) {
    if (thumbnails.empty() || columns < 1) return {};
    int cellW = 1, cellH = 1;
    for (const engine::Image& t : thumbnails) {
        cellW = std::max(cellW, t.width);
        cellH = std::max(cellH, t.height);
    }
    const int count = int(thumbnails.size());
    // Five thumbnails in 3 columns make 2 rows; two make one row, only 2 cells wide.
    const int across = std::min(columns, count), rows = (count + columns - 1) / columns;
    engine::Image page =
        engine::MakeImage(across * cellW + (across + 1) * gap, rows * cellH + (rows + 1) * gap);
    for (std::size_t i = 0; i < page.rgba.size(); i += 4) {
        page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 96;
        page.rgba[i + 3] = 255;
    }
    for (int k = 0; k < count; ++k) {
        const engine::Image& t = thumbnails[std::size_t(k)];
        // Rows are stored bottom-up: the first row of thumbnails is at the top of the page.
        const int left = gap + (k % columns) * (cellW + gap);
        // The upper edge of the cell: a shorter thumbnail hangs from it and leaves grey below.
        const int top = page.height - gap - (k / columns) * (cellH + gap);
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                engine::SetPixel(page, left + x, top - t.height + y, engine::GetPixel(t, x, y));
    }
    return page;
}

}  // namespace contact_sheet
