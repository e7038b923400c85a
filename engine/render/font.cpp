/*
 * Turns UTF-8 bytes into code points and lays out a line one glyph per character for fonts that do
 * no shaping of their own. MeasureLine goes through the virtual Shape, so the width it returns is
 * the one that font's own layout gives.
 */
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a sequence from its lead byte, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong two-byte forms; refusing them here is why the overlong
    // check below has no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int len = SequenceLength(lead);
        if (len == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (len == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for E2 82 AC, 0xE2 & 0x0F is 2, and the two continuation
        // bytes extend it to 0x20AC.
        char32_t cp = lead & (0x7F >> len);
        int n = 1;
        for (; n < len && i + n < text.size(); ++n) {
            const auto c = static_cast<unsigned char>(text[i + n]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        const bool complete = n == len;
        const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(complete && !overlong && !invalid ? cp : kReplacement);
        i += n;  // a broken sequence resumes at the byte that broke it
    }
    return out;
}

ShapedLine Font::Shape(std::u32string_view line, int pixelSize) {
    ShapedLine out;
    out.glyphs.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Added before the glyph is placed, so kerning shifts its pen position as well as the
        // total width.
        if (i > 0) out.width += kerning(line[i - 1], line[i], pixelSize);
        PlacedGlyph g{GetGlyph(line[i], pixelSize), out.width, 0, i};
        out.width += g.glyph.advance;
        out.glyphs.push_back(g);
    }
    return out;
}

float MeasureLine(Font& font, std::u32string_view text, int pixelSize) {
    return font.Shape(text, pixelSize).width;
}

}  // namespace engine
