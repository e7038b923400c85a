/*
 * Turns a coloring picture's alpha into the fill mask, the unpainted page and the line art, and
 * floods regions of the page with a color. The mask decides where a fill may go and the painted
 * colors are never consulted, so a region can be filled again in any color. SpanFiller::Fill works
 * through a stack of row spans and marks what it has covered in a buffer kept between fills.
 */
#include "games/paint/paint_pixels.h"

#include <algorithm>
#include <cstring>

namespace paint {

namespace {

// Alpha of pure outline pixels in the coloring pictures; fills sit at 255.
constexpr int kOutlineAlpha = 100;

}  // namespace

std::vector<std::uint8_t> BuildMask(const engine::Image& picture) {
    const std::size_t n = engine::RgbaSize(picture.width, picture.height) / 4;
    std::vector<std::uint8_t> mask(n, 0);
    // A picture whose bytes do not match its size gives a mask that is off everywhere, so nothing
    // can be filled.
    if (!engine::HasValidSize(picture)) return mask;
    for (std::size_t i = 0; i < n; ++i) mask[i] = picture.rgba[i * 4 + 3] > kMaskThreshold;
    return mask;
}

std::vector<std::uint8_t> UnpaintedPixels(const engine::Image& picture) {
    std::vector<std::uint8_t> out(engine::RgbaSize(picture.width, picture.height), 0);
    if (!engine::HasValidSize(picture)) return out;
    for (std::size_t i = 0; i < out.size(); i += 4) {
        const std::uint8_t a = picture.rgba[i + 3];
        // The same threshold as BuildMask, so white here means fillable: alpha 103 gives white,
        // alpha 102 black.
        const std::uint8_t v = a > kMaskThreshold ? 255 : 0;
        out[i] = out[i + 1] = out[i + 2] = v;
        out[i + 3] = a;
    }
    return out;
}

engine::Image LineArt(const engine::Image& picture, engine::Rgba ink) {
    engine::Image out = engine::MakeImage(picture.width, picture.height);
    if (!engine::HasValidSize(picture)) return out;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const int a = picture.rgba[i + 3];
        // Transparent pixels (outside the drawing) carry no line.
        int cover = 0;
        // Cover peaks at alpha 100 and falls off to both sides. Alpha 180 gives (255 - 180) * 255
        // / 155 = 123, alpha 100 gives 255, and alpha 50 gives 50 * 255 / 100 = 127.
        if (a >= 255)
            cover = 0;
        else if (a >= kOutlineAlpha)
            cover = (255 - a) * 255 / (255 - kOutlineAlpha);
        else
            cover = a * 255 / kOutlineAlpha;
        out.rgba[i] = ink[0];
        out.rgba[i + 1] = ink[1];
        out.rgba[i + 2] = ink[2];
        out.rgba[i + 3] = static_cast<std::uint8_t>(std::clamp(cover, 0, 255));
    }
    return out;
}

RowRange SpanFiller::Fill(std::span<std::uint8_t> rgba, std::span<const std::uint8_t> mask,
                          int width, int height, int x, int y, engine::Rgba color) {
    // Starts as an empty range that any row narrows correctly through min and max.
    RowRange rows{height, -1};
    const std::size_t n = static_cast<std::size_t>(width > 0 ? width : 0) *
                          static_cast<std::size_t>(height > 0 ? height : 0);
    if (n == 0 || rgba.size() != n * 4 || mask.size() != n) return {};
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint8_t state = mask[std::size_t(y) * width + x];
    if (!state) return {};

    // New marks are 0 and the first stamp is 1, so an untouched pixel never reads as filled. The
    // marks stay valid between fills because each fill takes a new stamp, which saves clearing the
    // buffer.
    if (visited_.size() != n) {
        visited_.assign(n, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // the stamp wrapped: old marks would read as this fill's
        std::fill(visited_.begin(), visited_.end(), 0);
        stamp_ = 1;
    }
    const std::uint8_t stamp = stamp_;
    std::uint32_t pixel;
    std::memcpy(&pixel, color.data(), 4);

    // The row is not checked here: the main loop drops rows outside the picture first. The column
    // must be, since the scans step to -1 and to width.
    auto inside = [&](int px, int py) {
        if (px < 0 || px >= width) return false;
        const std::size_t i = std::size_t(py) * width + px;
        return mask[i] == state && visited_[i] != stamp;
    };
    // Colors [x1, x2] of row py, all known to be inside.
    auto set = [&](int x1, int x2, int py) {
        const std::size_t i = std::size_t(py) * width + x1;
        const std::size_t count = std::size_t(x2 - x1 + 1);
        std::memset(visited_.data() + i, stamp, count);
        std::uint8_t* p = rgba.data() + i * 4;
        for (std::size_t k = 0; k < count; ++k) std::memcpy(p + k * 4, &pixel, 4);
        rows.first = std::min(rows.first, py);
        rows.last = std::max(rows.last, py);
    };

    // A seed is a span x1..x2 to examine in row y, reached by moving dy from a row already filled.
    // The first seed takes the start row and works upwards, the second takes the row below and
    // works downwards.
    stack_.clear();
    stack_.push_back({x, x, y, 1});
    stack_.push_back({x, x, y - 1, -1});
    while (!stack_.empty()) {
        Seed s = stack_.back();
        stack_.pop_back();
        if (s.y < 0 || s.y >= height) continue;
        int x1 = s.x1;
        int lx = x1;
        if (inside(lx, s.y)) {
            while (inside(lx - 1, s.y)) --lx;
            if (lx < x1) {
                set(lx, x1 - 1, s.y);
                // The part left of the seed reaches beyond the span it came from, so the row
                // behind may have open pixels there too.
                stack_.push_back({lx, x1 - 1, s.y - s.dy, -s.dy});
            }
        }
        while (x1 <= s.x2) {
            int run = x1;
            while (inside(run, s.y)) ++run;
            if (run > x1) set(x1, run - 1, s.y);
            // Carries the whole run on in the same direction. In a row three pixels wide, started
            // at x = 1, lx is 0 and run ends at 3, so the next seed spans 0..2.
            if (run > lx) stack_.push_back({lx, run - 1, s.y + s.dy, s.dy});
            // The overhang on the right needs a look back, as the one on the left did.
            if (run - 1 > s.x2) stack_.push_back({s.x2 + 1, run - 1, s.y - s.dy, -s.dy});
            // The pixel at run is known to be closed, so the search for the next run under the
            // seed starts one past it.
            x1 = run + 1;
            while (x1 < s.x2 && !inside(x1, s.y)) ++x1;
            lx = x1;
        }
    }
    return rows;
}

}  // namespace paint
