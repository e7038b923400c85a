/*
 * Turns a string into glyph quads in two stages. BreakLines splits it at newlines and, given a
 * width, passes each non-empty paragraph to BreakParagraph, working in font pixels; BuildTextMesh
 * then shapes each line again, scales it to layout units and places it by the alignment.
 * OnScreenPixelSize supplies a raster size that suits the screen, and CutLongText bounds the input
 * before it is stored.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/bidi_rules.h"
#include "engine/render/camera.h"
#include "engine/ui/line_break_rules.h"

namespace engine {

namespace {

std::u32string TrimRight(std::u32string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsBreakSpace(s[n - 1])) --n;
    return std::u32string(s.substr(0, n));
}

// What each character adds to a line's width, the paragraph shaped as one: a glyph's advance
// goes to the first character it draws, so joined letters, marks and conjuncts add nothing of
// their own and are never parted from it.
struct CharacterAdvances {
    std::vector<float> advance;
    std::vector<bool> startsGlyph;
};

CharacterAdvances AdvancesOf(Font& font, std::u32string_view p, int pixelSize) {
    CharacterAdvances out{std::vector<float>(p.size(), 0), std::vector<bool>(p.size(), false)};
    for (const PlacedGlyph& g : font.Shape(p, pixelSize).glyphs) {
        // A glyph index outside the paragraph would write past both vectors.
        if (g.first >= p.size()) continue;
        out.advance[g.first] += g.glyph.advance;
        out.startsGlyph[g.first] = true;
    }
    return out;
}

// Walks forward adding advances until a glyph no longer fits, then ends the line at the last break
// chance and resumes after the spaces there. With advances of 10 and maxWidth 35, "ab cd" reaches
// 30 after the space, 'c' would make 40, and the lines are "ab" and "cd". The paragraph must not
// be empty, or an empty line comes out.
void BreakParagraph(Font& font, std::u32string_view p, int pixelSize, float maxWidth,
                    std::vector<std::u32string>& out) {
    const CharacterAdvances advances = AdvancesOf(font, p, pixelSize);
    std::size_t start = 0;
    while (true) {
        float width = 0;
        // Where the line would end if broken at the last chance so far: a space, just after a
        // hyphen inside a word ("Quebra-" / "cabeça") or a path's separator ("~/Pictures/" /
        // "playpacks"), or between two Chinese characters.
        std::size_t lastBreak = std::u32string_view::npos;
        std::size_t i = start;
        for (; i < p.size(); ++i) {
            const float advance = advances.advance[i];
            // False inside a ligature or before a combining mark, where a cut would split one
            // drawn glyph.
            const bool breakable = advances.startsGlyph[i];
            // Recorded before the width test below, so a glyph that overflows can itself be the
            // place where the next line starts.
            if (i > start && breakable && MayBreakBetween(p[i - 1], p[i])) lastBreak = i;
            if (IsBreakSpace(p[i])) lastBreak = i;
            // Spaces may hang past the edge; a line always keeps at least one glyph.
            else if (i > start && breakable && width + advance > maxWidth)
                break;
            else if ((p[i] == U'-' || p[i] == U'/' || p[i] == U'\\') && i + 1 < p.size() &&
                     p[i + 1] != U' ')
                lastBreak = i + 1;
            width += advance;
        }
        if (i == p.size()) {
            out.push_back(TrimRight(p.substr(start)));
            return;
        }
        // A break at the start itself, such as a leading space, would give an empty line, so the
        // line is then cut before the glyph that did not fit.
        const bool atBreak = lastBreak != std::u32string_view::npos && lastBreak > start;
        const std::size_t end = atBreak ? lastBreak : i;
        out.push_back(TrimRight(p.substr(start, end - start)));
        start = end;
        while (start < p.size() && IsBreakSpace(p[start])) ++start;
        if (start == p.size()) return;
    }
}

// Relies on the enumerators' order, rows of left, centre, right from upper to lower: MiddleRight
// is 5, so x = (5 % 3) / 2 = 1 and y = 1 - (5 / 3) / 2 = 0.5.
Vec2 AlignmentFactors(TextAnchor a) {
    const int i = static_cast<int>(a);
    // x: 0 left, 0.5 centre, 1 right; y: 1 upper, 0.5 middle, 0 lower.
    return {static_cast<float>(i % 3) / 2.0f, 1.0f - static_cast<float>(i / 3) / 2.0f};
}

}  // namespace

// The result has at least one line: empty text gives one empty line, and "a\n" gives "a" and an
// empty one. Blank lines are kept because they take up height.
std::vector<std::u32string> BreakLines(Font& font, std::u32string_view text, int pixelSize,
                                       float maxWidthPixels) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find(U'\n', start);
        const std::u32string_view para =
            text.substr(start, nl == text.npos ? text.npos : nl - start);
        if (maxWidthPixels > 0 && !para.empty())
            BreakParagraph(font, para, pixelSize, maxWidthPixels, lines);
        else
            lines.push_back(TrimRight(para));
        if (nl == text.npos) break;
        start = nl + 1;
    }
    return lines;
}

bool CutLongText(std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // Counts the bytes that begin a character and cuts at the one after the limit, so a
        // multi-byte character is never split and a text of exactly kMaxTextCharacters stays
        // whole.
        if (!continuation && characters++ == kMaxTextCharacters) {
            text.resize(i);
            return true;
        }
    }
    return false;
}

void LogCutText(std::size_t bytes, std::string_view owner) {
    LogWarning("Text of '" + std::string(owner) + "' is " + std::to_string(bytes) +
               " bytes long; only its first " + std::to_string(kMaxTextCharacters) +
               " characters are shown.");
}

int BuildTextMesh(UIMesh& mesh, Font& font, std::u32string_view text, const TextStyle& style,
                  const RectF& rect) {
    text = text.substr(0, kMaxTextCharacters);
    if (text.empty() || style.pixelSize <= 0 || style.fontSize <= 0) return 0;
    const int px = style.pixelSize;
    // Breaking works in font pixels, so the rectangle's width is divided by this: font size 64
    // rasterised at 96 gives 2/3, and a width of 200 becomes 300 pixels.
    const float scale = style.fontSize / static_cast<float>(px);  // layout units per pixel
    const float maxWidth = style.wrap && rect.width > 0 ? rect.width / scale : 0;
    const std::vector<std::u32string> lines = BreakLines(font, text, px, maxWidth);

    const float lineHeight = font.lineHeight(px) * scale;
    const float ascent = font.ascent(px) * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const Vec2 f = AlignmentFactors(style.alignment);
    // The y axis points up. A block 40 high in a rectangle from 0 to 100 gets its top at 100, 70
    // or 40 for upper, middle and lower. In a zero-size rectangle the same formula aligns the
    // block around the rectangle's origin.
    const float top = rect.y + blockHeight + (rect.height - blockHeight) * f.y;

    // Right-to-left texts start at the right: their alignment mirrors.
    const bool rightToLeft =
        ParagraphDirection(text, font.direction()) == TextDirection::RightToLeft;
    const float across = rightToLeft && style.mirrorInRightToLeft ? 1 - f.x : f.x;
    float baseline = top - ascent;
    for (const std::u32string& line : lines) {
        const ShapedLine shaped = font.Shape(line, px);
        const float lineWidth = shaped.width * scale;
        const float start = rect.x + (rect.width - lineWidth) * across;
        for (const PlacedGlyph& placed : shaped.glyphs) {
            const Glyph& g = placed.glyph;
            // Glyphs without an image, such as spaces, need no quad; their advance is already in
            // the positions of the glyphs after them.
            if (g.size.x <= 0 || g.size.y <= 0) continue;
            const float x0 = start + (placed.x + g.bearing.x) * scale;
            const float y1 = baseline + (placed.y + g.bearing.y) * scale;
            const float x1 = x0 + g.size.x * scale, y0 = y1 - g.size.y * scale;
            const Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
            AppendQuad(mesh, corners, style.color, g.uvRect);
        }
        baseline -= lineHeight;
    }
    return static_cast<int>(lines.size());
}

// A font size of 64 with 1080 view units shown on 720 pixels gives 42.67, rounded to 43. The
// absolute value keeps flipped objects positive, and the minimum of 1 keeps tiny text from
// reaching BuildTextMesh with a size it rejects.
int OnScreenPixelSize(float fontSize, const SceneObject& object, const Camera* camera) {
    float pixelsPerUnit = 1;
    if (camera && camera->viewHeight() > 0)
        pixelsPerUnit = static_cast<float>(camera->screenHeight()) / camera->viewHeight();
    const float size = fontSize * std::fabs(object.worldScale().y) * pixelsPerUnit;
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace engine
