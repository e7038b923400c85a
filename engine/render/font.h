#pragma once
// Fonts as the UI sees them: glyph metrics in pixels for a pixel size, and one shared atlas
// texture holding every rasterised glyph (white, coverage in alpha). The atlas grows by
// writing rows and marking them dirty, so the backend uploads only what changed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Glyph {
    char32_t codepoint = 0;
    float advance = 0;     // pen movement in pixels
    Vec2 bearing;          // from the pen on the baseline to the bitmap's top-left corner, y up
    Vec2 size;             // bitmap size in pixels (0 for blanks such as a space)
    Vec4 uvRect;           // (uMin, vMin, uMax, vMax) of the bitmap in the atlas
    bool missing = false;  // the font has no glyph; the replacement glyph was used
    std::uint32_t id = 0;  // the glyph's index in the font that drew it
};

enum class TextDirection { LeftToRight, RightToLeft };

// One glyph of a shaped line, where it goes.
struct PlacedGlyph {
    Glyph glyph;
    float x = 0;            // pen position from the line's left end, pixels
    float y = 0;            // raised above the baseline by this much (marks), pixels
    std::size_t first = 0;  // index in the line of the first character it draws
};

// A line shaped for drawing: glyphs from left to right on the screen, whatever the direction.
struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

class Font {
  public:
    virtual ~Font() = default;

    // Glyphs of one line, joined, reordered and positioned as its script wants. Unless a font
    // shapes, one glyph per character with kerning, left to right.
    virtual ShapedLine Shape(std::u32string_view line, int pixelSize);
    // The language texts are in: its fonts are asked first and its direction runs the lines.
    virtual void SetTextLanguage(std::string_view language, TextDirection direction) {
        (void)language;
        direction_ = direction;
    }
    TextDirection direction() const { return direction_; }

    // Rasterises on first use. The uvRect is valid for the atlas as it is now.
    virtual Glyph GetGlyph(char32_t codepoint, int pixelSize) = 0;
    virtual bool HasGlyph(char32_t codepoint) const = 0;
    virtual float lineHeight(int pixelSize) = 0;  // baseline to baseline
    virtual float ascent(int pixelSize) = 0;      // baseline to the top of the line, positive
    virtual float kerning(char32_t a, char32_t b, int pixelSize) = 0;
    // The atlas. When it runs out of room it is replaced by a taller one (the pointer changes,
    // and meshes built with older uv rects must be rebuilt); check atlasGeneration().
    virtual TexturePtr atlas() const = 0;
    virtual int atlasGeneration() const = 0;

  protected:
    TextDirection direction_ = TextDirection::LeftToRight;
};

// Decodes UTF-8; every invalid, overlong, surrogate or truncated sequence gives one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Width in pixels of one line of text as shaped.
float MeasureLine(Font& font, std::u32string_view text, int pixelSize);

}  // namespace engine
