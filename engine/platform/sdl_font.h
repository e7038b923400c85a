#pragma once
// A TrueType font through SDL2_ttf. Glyphs are rasterised on first use into the shared glyph
// atlas (one texture for all sizes); each pixel size opens its own TTF_Font once.
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"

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
    TexturePtr atlas() const override { return atlas_.texture(); }
    int atlasGeneration() const override { return atlas_.generation(); }
    // The GPU's largest texture side: the atlas grows up to it before it starts afresh.
    void SetLargestAtlasSide(int side) { atlas_.SetLargestSide(side); }
    const GlyphAtlas& glyphAtlas() const { return atlas_; }

  private:
    struct TtfCloser {
        void operator()(TTF_Font* f) const;
    };
    using TtfPtr = std::unique_ptr<TTF_Font, TtfCloser>;

    SdlFont();
    TTF_Font* AtSize(int pixelSize);
    // Metrics, and the bitmap put into the atlas under key.
    Glyph Rasterise(TTF_Font* font, char32_t codepoint, std::uint64_t key);

    std::filesystem::path path_;
    bool ttfInitialised_ = false;
    TtfPtr probe_;  // any size, for coverage queries
    std::map<int, TtfPtr> sizes_;
    std::map<int, std::unordered_map<char32_t, Glyph>> glyphs_;  // metrics; bitmaps in atlas_
    GlyphAtlas atlas_;
};

}  // namespace engine
