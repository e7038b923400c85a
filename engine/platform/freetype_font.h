#pragma once
// The app's fonts through FreeType, shaped by HarfBuzz: a list of font files, each language's
// first (fonts/fonts.txt), with every character drawn by the first font that has it. A line is
// cut into runs of one font and one direction, each run shaped with its language, and the runs
// put in visual order. Glyphs are rasterised on first use into the shared glyph atlas.
// Fonts are opened on first need; one that is not there yet (the browser fetches a language's
// fonts when it is chosen) is tried again when the language changes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/font_choice.h"
#include "engine/render/glyph_atlas.h"

namespace engine {

class Resources;

class FreeTypeFont : public Font {
  public:
    // The path of a font file named in the choice, or nothing when it is not (yet) there.
    using Locate = std::function<std::optional<std::filesystem::path>(const std::string& file)>;

    // Null (logged) when FreeType cannot start or none of the fonts opens.
    static std::unique_ptr<FreeTypeFont> Open(FontChoice choice, Locate locate);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    ShapedLine Shape(std::u32string_view line, int pixelSize) override;
    void SetTextLanguage(std::string_view language, TextDirection direction) override;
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
    // The font files in the order characters look for a glyph, as far as they are open.
    std::vector<std::string> openFonts() const;

  private:
    struct Face;
    struct Library;

    FreeTypeFont(FontChoice choice, Locate locate);
    void OrderFaces();
    Face* Sized(std::size_t face, int pixelSize);
    // The first open font of the language's: its lines' height and ascent.
    std::size_t PrimaryFace() const;
    // The face that draws c, preferring `previous` (so marks and spaces keep to their word).
    std::size_t FaceFor(char32_t c, std::size_t previous) const;
    void ShapeRun(std::u32string_view line, std::size_t start, std::size_t end, std::size_t face,
                  bool rightToLeft, int pixelSize, ShapedLine& out);
    Glyph GlyphOf(std::size_t face, std::uint32_t glyphId, int pixelSize);

    FontChoice choice_;
    Locate locate_;
    std::string language_;
    std::unique_ptr<Library> library_;
    std::vector<std::unique_ptr<Face>> faces_;         // in FontsFor's order for the language
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // metrics; bitmaps in atlas_
    GlyphAtlas atlas_;
};

// The content's fonts as fonts/fonts.txt lists them (only fonts/latin.ttf, with a warning,
// when the list is missing).
std::unique_ptr<FreeTypeFont> OpenContentFonts(const Resources& resources);

}  // namespace engine
