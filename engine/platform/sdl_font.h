#pragma once
// A TrueType font through SDL2_ttf. Glyphs are rasterised on first use into the shared atlas
// (shelf packing, one texture for all sizes); each pixel size opens its own TTF_Font once.
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFont : public Font {
  public:
    // Null (logged) when SDL_ttf cannot start or the file is not a usable font.
    static std::unique_ptr<SdlFont> Open(const std::filesystem::path& ttfPath);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    Glyph GetGlyph(char32_t codepoint, int pixelSize) override;
    bool HasGlyph(char32_t codepoint) const override;
    float lineHeight(int pixelSize) override;
    float ascent(int pixelSize) override;
    float kerning(char32_t a, char32_t b, int pixelSize) override;
    TexturePtr atlas() const override { return atlas_; }
    int atlasGeneration() const override { return generation_; }

  private:
    struct CachedGlyph {
        Glyph glyph;
        int x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas, pixels, y from the bottom
    };
    struct TtfCloser {
        void operator()(TTF_Font* f) const;
    };
    using TtfPtr = std::unique_ptr<TTF_Font, TtfCloser>;

    SdlFont() = default;
    TTF_Font* AtSize(int pixelSize);
    CachedGlyph Rasterise(TTF_Font* font, char32_t codepoint);
    bool Reserve(int w, int h, int& x, int& y);
    void GrowAtlas();
    Vec4 UvOf(const CachedGlyph& g) const;

    std::filesystem::path path_;
    bool ttfInitialised_ = false;
    TtfPtr probe_;  // any size, for coverage queries
    std::map<int, TtfPtr> sizes_;
    std::map<int, std::unordered_map<char32_t, CachedGlyph>> glyphs_;
    TexturePtr atlas_;
    int generation_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // packing cursor, from the atlas top down
};

}  // namespace engine
