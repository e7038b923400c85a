/*
 * Serves glyphs and line metrics from one font file through SDL_ttf. GetGlyph answers from glyphs_
 * where it can; otherwise AtSize supplies the font opened at that pixel size and Rasterise draws
 * the character, crops it and puts its bitmap in atlas_. Metrics and bitmaps are thus kept apart,
 * and an entry in glyphs_ can outlive its bitmap. Open has to succeed first, as HasGlyph relies on
 * the probe font it loads.
 */
#include "engine/platform/sdl_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 512;
// Until the renderer tells the GPU's largest texture: the side every GL ES 2 device takes.
constexpr int kAtlasLargestSide = 2048;
constexpr char32_t kReplacement = 0xFFFD;

// The size takes the upper 32 bits and the character the lower, so no two pairs collide: "A"
// (0x41) at 16 pixels gives 0x1000000041.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
    return (std::uint64_t(std::uint32_t(pixelSize)) << 32) | std::uint32_t(codepoint);
}

}  // namespace

SdlFont::SdlFont() : atlas_(kAtlasWidth, kAtlasStartHeight, kAtlasLargestSide) {}

void SdlFont::TtfCloser::operator()(TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

std::unique_ptr<SdlFont> SdlFont::Open(const std::filesystem::path& ttfPath) {
    std::unique_ptr<SdlFont> font(new SdlFont());
    if (TTF_Init() != 0) {
        LogError(std::string("SdlFont: SDL_ttf cannot start: ") + TTF_GetError());
        return nullptr;
    }
    // Set only after TTF_Init succeeds, so the destructor calls TTF_Quit just when there is a
    // start to balance, also when the font then fails to open.
    font->ttfInitialised_ = true;
    font->path_ = ttfPath;
    // The size of 16 has no effect on results, since the probe is only asked which characters the
    // file has.
    font->probe_.reset(TTF_OpenFont(ttfPath.string().c_str(), 16));
    if (!font->probe_) {
        LogError("SdlFont: cannot open " + ttfPath.string() + ": " + TTF_GetError());
        return nullptr;
    }
    return font;
}

SdlFont::~SdlFont() {
    // Fonts must close before the library they belong to.
    sizes_.clear();
    probe_.reset();
    if (ttfInitialised_) TTF_Quit();
}

TTF_Font* SdlFont::AtSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second.get();
    TtfPtr f(TTF_OpenFont(path_.string().c_str(), pixelSize));
    if (!f)
        LogError("SdlFont: cannot open size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    TTF_Font* raw = f.get();
    // A failed open is stored as null too, so it is logged once per size and not tried again; the
    // metrics for that size are then 0.
    sizes_.emplace(pixelSize, std::move(f));
    return raw;
}

bool SdlFont::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(probe_.get(), Uint32(codepoint)) != 0;
}

float SdlFont::lineHeight(int pixelSize) {
    TTF_Font* f = AtSize(pixelSize);
    return f ? float(TTF_FontLineSkip(f)) : 0;
}

float SdlFont::ascent(int pixelSize) {
    TTF_Font* f = AtSize(pixelSize);
    return f ? float(TTF_FontAscent(f)) : 0;
}

float SdlFont::kerning(char32_t a, char32_t b, int pixelSize) {
    TTF_Font* f = AtSize(pixelSize);
    return f ? float(TTF_GetFontKerningSizeGlyphs32(f, Uint32(a), Uint32(b))) : 0;
}

Glyph SdlFont::GetGlyph(char32_t codepoint, int pixelSize) {
    auto& cache = glyphs_[pixelSize];
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    auto it = cache.find(codepoint);
    // An inked glyph whose bitmap has left the atlas is drawn again. Glyphs of zero size, such as
    // a space, have no slot to find and would otherwise be rendered on every call.
    if (it == cache.end() || (it->second.size.x > 0 && !atlas_.Find(key))) {
        TTF_Font* f = AtSize(pixelSize);
        if (!f) return Glyph{codepoint, 0, {}, {}, {}, true};
        const bool missing = !HasGlyph(codepoint);
        Glyph g = Rasterise(f, missing ? kReplacement : codepoint, key);
        // The entry keeps the character asked for, even when the replacement's picture was drawn
        // for it.
        g.codepoint = codepoint;
        g.missing = missing;
        it = cache.insert_or_assign(codepoint, g).first;
    }
    Glyph out = it->second;
    // Looked up on every call rather than cached, because the atlas can grow and a slot's
    // coordinates then change.
    if (const GlyphAtlas::Slot* slot = atlas_.Find(key)) out.uvRect = atlas_.UvOf(*slot);
    return out;
}

Glyph SdlFont::Rasterise(TTF_Font* font, char32_t codepoint, std::uint64_t key) {
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance);
    g.advance = float(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, Uint32(codepoint), {255, 255, 255, 255});
    // The advance is already set, so a blank still moves the pen.
    if (!rendered) return g;  // blanks such as a space have no bitmap
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return g;
    // Crop to the inked pixels; the surface's top row is the line's ascent.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    // RGBA32 puts alpha in the fourth byte on any byte order. Rows are stepped by pitch, which may
    // be wider than four bytes a pixel.
    auto alphaAt = [s](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // With no inked pixel, right stays -1 and left stays the width, so nothing is added to the
    // atlas.
    if (right >= left) {
        // Both edges are inclusive: ink from column 3 to 10 is 8 wide.
        const int w = right - left + 1, h = bottom - top + 1;
        std::vector<std::uint8_t> alpha(std::size_t(w) * h);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                alpha[std::size_t(row) * w + col] = alphaAt(left + col, top + row);
        if (atlas_.Add(key, w, h, alpha.data())) {
            g.size = {float(w), float(h)};
            // The vertical bearing is the height of the top inked row above the baseline: ascent
            // 20 with top 6 gives 14.
            g.bearing = {float(minx), float(TTF_FontAscent(font) - top)};
        } else {
            // The size stays zero, so GetGlyph keeps this entry and does not draw it again.
            LogError("SdlFont: a glyph of " + std::to_string(w) + "x" + std::to_string(h) +
                     " is larger than the largest texture");
        }
    }
    SDL_FreeSurface(s);
    return g;
}

}  // namespace engine
