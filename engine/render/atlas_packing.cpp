/*
 * Packs pictures into rows on atlas pages and writes their pixels. PackAtlas decides the places
 * from sizes alone, and ComposeAtlasPage later fills a page from that layout and the images in the
 * same order. ExtrudedCell makes a single cell through the same copying routine, so its pixels
 * match those of a composed page.
 */
#include "engine/render/atlas_packing.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Padding on both sides: a picture 10 pixels wide takes a cell of 12.
constexpr int kCellExtra = 2 * kAtlasPadding;

// The narrowest power-of-two width that would hold the cells in a square-ish page.
int PageWidth(std::span<const AtlasSize> sizes, const std::vector<std::size_t>& order,
              int maxSide) {
    // Summed as double, since many large cells could overflow an int.
    double area = 0;
    int widest = 0;
    for (std::size_t i : order) {
        area += double(sizes[i].width + kCellExtra) * (sizes[i].height + kCellExtra);
        widest = std::max(widest, sizes[i].width + kCellExtra);
    }
    // For 100 cells of 12 by 12 the area is 14400: 64 squared is too small, 128 squared is 16384,
    // so the width is 128. The final min matters when maxSide is not a power of two.
    int width = 64;
    while (width < maxSide && (width < widest || double(width) * width < area)) width *= 2;
    return std::min(width, maxSide);
}

// The picture at (x0, y0) of `out`, its edge pixels repeated kAtlasPadding deep around it.
void PlaceExtruded(const Image& src, Image& out, int x0, int y0) {
    // Every row of the cell, the picture's first and last rows repeated below and above.
    for (int y = -kAtlasPadding; y < src.height + kAtlasPadding; ++y) {
        // Row -1 reads row 0 and row src.height reads the last one.
        const int sy = std::clamp(y, 0, src.height - 1);
        const std::uint8_t* row = src.rgba.data() + PixelOffset(src, 0, sy);
        std::uint8_t* dst = out.rgba.data() + PixelOffset(out, x0, y0 + y);
        std::memcpy(dst, row, std::size_t(src.width) * 4);
        // Runs for the repeated rows too, which fills the corners. The caller must leave
        // kAtlasPadding pixels free around the picture.
        for (int e = 1; e <= kAtlasPadding; ++e) {
            std::memcpy(dst - 4 * e, row, 4);
            std::memcpy(dst + 4 * (src.width - 1 + e), row + 4 * (src.width - 1), 4);
        }
    }
}

}  // namespace

AtlasLayout PackAtlas(std::span<const AtlasSize> sizes, int maxSide) {
    AtlasLayout layout;
    layout.placements.resize(sizes.size());
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const AtlasSize s = sizes[i];
        // Pictures skipped here keep their default placement, page -1.
        if (s.width > 0 && s.height > 0 && s.width + kCellExtra <= maxSide &&
            s.height + kCellExtra <= maxSide)
            order.push_back(i);
    }
    // Tallest first (then widest, then input order), so each row wastes little above its cells.
    std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    const int width = PageWidth(sizes, order, maxSide);
    int x = 0, rowBottom = 0, rowHeight = 0, page = -1, pageWidth = 0;
    for (std::size_t i : order) {
        const int w = sizes[i].width + kCellExtra, h = sizes[i].height + kCellExtra;
        // The row step comes before the page test, which needs the new rowBottom. With maxSide 64,
        // three 30 by 30 pictures make 32-pixel cells: two fill the first row, and the third
        // starts a row at 32 and still fits, its picture at (1, 33).
        if (page >= 0 && x + w > width) {  // next row
            rowBottom += rowHeight;
            x = rowHeight = 0;
        }
        if (page < 0 || rowBottom + h > maxSide) {  // next page
            // The finished page's size must be stored before the cursor is reset.
            if (page >= 0) layout.pages[std::size_t(page)] = {pageWidth, rowBottom + rowHeight};
            layout.pages.push_back({});
            ++page;
            x = rowBottom = rowHeight = pageWidth = 0;
        }
        layout.placements[i] = {page,
                                {float(x + kAtlasPadding), float(rowBottom + kAtlasPadding),
                                 float(sizes[i].width), float(sizes[i].height)}};
        x += w;
        rowHeight = std::max(rowHeight, h);
        pageWidth = std::max(pageWidth, x);
    }
    // The last page has no successor to close it, so its size is stored here.
    if (page >= 0) layout.pages[std::size_t(page)] = {pageWidth, rowBottom + rowHeight};
    return layout;
}

Image ExtrudedCell(const Image& picture) {
    if (!HasValidSize(picture)) return {};
    Image out = MakeImage(picture.width + kCellExtra, picture.height + kCellExtra);
    PlaceExtruded(picture, out, kAtlasPadding, kAtlasPadding);
    return out;
}

Image ComposeAtlasPage(const AtlasLayout& layout, int page, std::span<const Image> images) {
    if (page < 0 || std::size_t(page) >= layout.pages.size()) return {};
    Image out =
        MakeImage(layout.pages[std::size_t(page)].width, layout.pages[std::size_t(page)].height);
    const std::size_t count = std::min(images.size(), layout.placements.size());
    for (std::size_t i = 0; i < count; ++i) {
        const AtlasPlacement& p = layout.placements[i];
        const Image& src = images[i];
        // A size mismatch would write outside the reserved cell, so such an image is skipped and
        // its place stays transparent.
        if (p.page != page || !HasValidSize(src) || src.width != int(p.rect.width) ||
            src.height != int(p.rect.height))
            continue;
        PlaceExtruded(src, out, int(p.rect.x), int(p.rect.y));
    }
    return out;
}

}  // namespace engine
