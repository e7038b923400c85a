/*
 * Rasterises glyphs with SDL_ttf on first use and packs them into one shared texture. GetGlyph
 * looks in a cache per pixel size; on a miss, Rasterise renders and crops the glyph, Reserve finds
 * it a place, and GrowAtlas doubles the texture's height when the place does not fit. The cache
 * holds pixel positions, and texture coordinates are worked out on each request because growth
 * changes them. Coordinates handed out before a growth no longer fit the new texture, and
 * generation_ counts those replacements.
 */
#include "engine/platform/sdl_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 512;
// Doubling from 512 passes 1024 and 2048 and ends at 4096.
constexpr int kAtlasMaxHeight = 4096;
constexpr int kPadding = 1;  // keeps bilinear sampling from reaching a neighbour
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

void SdlFont::TtfCloser::operator()(TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

std::unique_ptr<SdlFont> SdlFont::Open(const std::filesystem::path& ttfPath) {
    std::unique_ptr<SdlFont> font(new SdlFont());
    if (TTF_Init() != 0) {
        LogError(std::string("SdlFont: SDL_ttf cannot start: ") + TTF_GetError());
        return nullptr;
    }
    font->ttfInitialised_ = true;
    font->path_ = ttfPath;
    // This copy serves the glyph lookups in HasGlyph, which do not depend on the size, and shows
    // early whether the file can be opened.
    font->probe_.reset(TTF_OpenFont(ttfPath.string().c_str(), 16));
    if (!font->probe_) {
        LogError("SdlFont: cannot open " + ttfPath.string() + ": " + TTF_GetError());
        return nullptr;
    }
    font->atlas_ = Texture::Create(kAtlasWidth, kAtlasStartHeight);
    font->atlas_->SetName("font atlas");
    return font;
}

SdlFont::~SdlFont() {
    // Fonts must close before the library they belong to.
    sizes_.clear();
    probe_.reset();
    if (ttfInitialised_) TTF_Quit();
}

TTF_Font* SdlFont::AtSize(int pixelSize) {
    // A size of 0 or less opens at 1, and sizes that clamp to the same value share one font.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second.get();
    TtfPtr f(TTF_OpenFont(path_.string().c_str(), pixelSize));
    if (!f)
        LogError("SdlFont: cannot open size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    TTF_Font* raw = f.get();
    // A failed open is stored as null too, so the error is logged once per size and not for every
    // glyph.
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
    auto it = cache.find(codepoint);
    if (it == cache.end()) {
        TTF_Font* f = AtSize(pixelSize);
        if (!f) return Glyph{codepoint, 0, {}, {}, {}, true};
        const bool missing = !HasGlyph(codepoint);
        // A missing character is drawn as the replacement glyph but cached under its own
        // codepoint, so this lookup is not repeated for it.
        CachedGlyph g = Rasterise(f, missing ? kReplacement : codepoint);
        g.glyph.codepoint = codepoint;
        g.glyph.missing = missing;
        it = cache.emplace(codepoint, g).first;
    }
    Glyph out = it->second.glyph;
    // Computed from the present atlas height, since the atlas may have grown after this glyph was
    // cached.
    out.uvRect = UvOf(it->second);
    return out;
}

SdlFont::CachedGlyph SdlFont::Rasterise(TTF_Font* font, char32_t codepoint) {
    CachedGlyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance);
    g.glyph.advance = float(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, Uint32(codepoint), {255, 255, 255, 255});
    if (!rendered) return g;  // blanks such as a space have no bitmap
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return g;
    // Crop to the inked pixels; the surface's top row is the line's ascent.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    auto alphaAt = [s](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The bounds start inverted, so a bitmap without ink leaves right below left and takes no
    // atlas space. When Reserve fails, the glyph keeps its advance without a picture, and GetGlyph
    // caches it like that.
    if (right >= left && Reserve(right - left + 1, bottom - top + 1, g.x, g.y)) {
        g.w = right - left + 1;
        g.h = bottom - top + 1;
        std::uint8_t* px = atlas_->mutableData();
        for (int row = 0; row < g.h; ++row) {
            // For g.y = 400 and g.h = 10, the top row goes to atlas row 409 and the last to row
            // 400.
            const int atlasRow = g.y + g.h - 1 - row;  // surfaces run top-down, the atlas bottom-up
            for (int col = 0; col < g.w; ++col) {
                std::uint8_t* p = px + (std::size_t(atlasRow) * atlas_->width() + g.x + col) * 4;
                // Colour is plain white and the shape lives in alpha alone.
                p[0] = p[1] = p[2] = 255;
                p[3] = alphaAt(left + col, top + row);
            }
        }
        atlas_->MarkRowsDirty(g.y, g.y + g.h - 1);
        g.glyph.size = {float(g.w), float(g.h)};
        // With an ascent of 20 and the first inked row at 6, the glyph's top lies 14 pixels above
        // the baseline.
        g.glyph.bearing = {float(minx), float(TTF_FontAscent(font) - top)};
    }
    SDL_FreeSurface(s);
    return g;
}

// Places rectangles left to right on shelves, each as tall as its tallest glyph plus padding. x
// and y receive the lower left corner and are set only on success.
bool SdlFont::Reserve(int w, int h, int& x, int& y) {
    if (w + kPadding > atlas_->width()) return false;
    if (shelfX_ + w + kPadding > atlas_->width()) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Growing comes before y is computed, so the new glyph, not yet in the cache, needs no shift.
    // At height 512 with shelfY_ 500 and h 20, 521 does not fit; after growth to 1024, y is 504.
    while (shelfY_ + h + kPadding > atlas_->height()) {
        if (atlas_->height() * 2 > kAtlasMaxHeight) {
            LogError("SdlFont: glyph atlas is full");
            return false;
        }
        GrowAtlas();
    }
    x = shelfX_;
    y = atlas_->height() - shelfY_ - h;  // shelves fill from the top row down
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

void SdlFont::GrowAtlas() {
    // Rows are bottom-up and shelves hang from the top, so the old pixels move up by the added
    // height, and so do the cached glyph rectangles.
    const auto& old = *atlas_;
    auto bigger = Texture::Create(old.width(), old.height() * 2);
    const std::size_t rowBytes = std::size_t(old.width()) * 4;
    // Skipping old.height() rows puts the old pixels in the upper half and leaves the lower half
    // for new shelves.
    std::memcpy(bigger->mutableData() + rowBytes * old.height(), old.data(), old.byteSize());
    const int added = old.height();
    for (auto& [size, cache] : glyphs_)
        for (auto& [cp, g] : cache) g.y += added;
    bigger->SetName(old.name());
    bigger->MarkAllDirty();
    // This frees the texture that `old` refers to, so its name, size and pixels must be read
    // before.
    atlas_ = std::move(bigger);
    ++generation_;
}

Vec4 SdlFont::UvOf(const CachedGlyph& g) const {
    const float w = float(atlas_->width()), h = float(atlas_->height());
    // A glyph 20 high at y 492 of 512 spans about 0.961 to 1; after one growth it sits at 1004 of
    // 1024 and spans about 0.980 to 1.
    return {g.x / w, g.y / h, (g.x + g.w) / w, (g.y + g.h) / h};
}

}  // namespace engine
