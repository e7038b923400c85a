// The text mesh builder on any bytes: decoding, line breaking and layout stay bounded (at most
// two triangles per kept character) and every vertex is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/text_layout.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Glyph widths vary with the character so that line breaking has real choices to make.
class VaryingFont : public engine::Font {
  public:
    engine::Glyph GetGlyph(char32_t c, int px) override {
        engine::Glyph g;
        g.codepoint = c;
        g.advance = px * (0.3f + 0.1f * float(c % 7));
        g.bearing = {0, px * 0.8f};
        g.size = c == U' ' ? engine::Vec2{} : engine::Vec2{g.advance, float(px)};
        g.uvRect = {0, 0, 1, 1};
        return g;
    }
    bool HasGlyph(char32_t) const override { return true; }
    float lineHeight(int px) override { return float(px); }
    float ascent(int px) override { return px * 0.8f; }
    float kerning(char32_t a, char32_t b, int) override { return (a ^ b) % 3 == 0 ? -1.0f : 0; }
    engine::TexturePtr atlas() const override { return nullptr; }
    int atlasGeneration() const override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the layout; the rest is the text.
    const int pixelSize = 1 + data[0] % 96;
    const float width = float(data[1]) * 8.0f;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t bytes = text.size();
    const bool cut = engine::CutLongText(text);
    Check(cut ==
          (engine::DecodeUtf8(text).size() == engine::kMaxTextCharacters && text.size() < bytes));
    const std::u32string chars = engine::DecodeUtf8(text);
    Check(chars.size() <= engine::kMaxTextCharacters);

    VaryingFont font;
    engine::UIMesh mesh;
    const engine::TextStyle style{
        48, static_cast<engine::TextAnchor>(data[0] % 9), true, pixelSize, {}};
    const int lines = engine::BuildTextMesh(mesh, font, chars, style, {-200, -100, width, 200});
    Check(lines >= 0);
    Check(mesh.size() <= 6 * chars.size());  // two triangles a glyph
    for (const auto& v : mesh) Check(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    return 0;
}
