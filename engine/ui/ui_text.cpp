/*
 * Keeps a text with its style and lays it out as a glyph mesh, shrinking or wrapping it when a
 * minimum font size is set. Setters mark the vertices dirty only on a real change. ContentChanged
 * catches what no setter sees: a new on-screen pixel size or atlas generation, compared with the
 * values BuildMesh recorded. Fitting measures at raster pixel sizes and scales the results back to
 * layout units.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

void UIText::SetText(std::string text) {
    const std::size_t bytes = text.size();
    // Cutting comes before the comparison because text_ holds the cut form; otherwise the same
    // overlong text would count as new on each call. The byte count is taken earlier so that the
    // log gets the original length.
    const bool cut = CutLongText(text);
    if (text == text_) return;
    text_ = std::move(text);
    // Once per new text, not per frame that sets the same one again.
    if (cut) LogCutText(bytes, object().name());
    SetVerticesDirty();
}

void UIText::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}

void UIText::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetVerticesDirty();
}

void UIText::SetWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    SetVerticesDirty();
}

void UIText::SetMinFontSize(float size) {
    if (size == minFontSize_) return;
    minFontSize_ = size;
    SetVerticesDirty();
}

int UIText::CurrentPixelSize() const {
    return OnScreenPixelSize(fontSize_, object(), runtime().app().Find<Camera>());
}

bool UIText::ContentChanged() const {
    const Font* font = runtime().app().Find<Font>();
    if (!font) return false;
    return CurrentPixelSize() != builtPixelSize_ ||
           font->atlasGeneration() != builtAtlasGeneration_;
}

TexturePtr UIText::mainTexture() const {
    const Font* font = runtime().app().Find<Font>();
    return font ? font->atlas() : nullptr;
}

void UIText::BuildMesh(UIMesh& mesh, const RectF& rect) {
    // Reset first, so that a build without a font reports no lines.
    lineCount_ = 0;
    Font* font = runtime().app().Find<Font>();
    if (!font) {
        if (!warnedNoFont_)
            LogWarning("UIText: no Font service; '" + object().name() + "' stays blank.");
        warnedNoFont_ = true;
        return;
    }
    // The generation before building: if rasterising new glyphs grows the atlas, earlier uv
    // rects went stale and the next frame builds once more.
    builtAtlasGeneration_ = font->atlasGeneration();
    const int pixelSize = CurrentPixelSize();
    const std::u32string text = DecodeUtf8(text_);
    TextStyle style{fontSize_, alignment_, wrap_, pixelSize, vertexColor()};
    if (minFontSize_ > 0 && wrap_ && rect.width > 0 && pixelSize > 0) {
        const float fitted = WrappedFontSize(*font, text, pixelSize, rect, 0);
        // Zero means that no tried size fits the height; the text then takes the minimum size and
        // may still run past the rectangle.
        const float size = fitted > 0 ? fitted : minFontSize_;
        if (size < fontSize_) {
            style.fontSize = size;
            // Glyphs are rasterised for the shrunk size: font size 64 shown at 32 pixels and
            // shrunk to 48 gives 24 pixels, and never less than 1.
            style.pixelSize =
                std::max(1, static_cast<int>(std::lround(pixelSize * size / fontSize_)));
        }
    } else if (minFontSize_ > 0 && !wrap_ && rect.width > 0 && pixelSize > 0) {
        style.fontSize = FittedFontSize(*font, text, pixelSize, rect.width);
        if (style.fontSize < fontSize_) {
            // Two lines at a larger size read better than one small one.
            const float two = WrappedFontSize(*font, text, pixelSize, rect, 2);
            // Two lines must gain more than 5 %: against a single line shrunk to 40 they need a
            // size above 42. Only this build's style turns to wrapping; wrap_ stays as set.
            if (two > style.fontSize * 1.05f) {
                style.fontSize = two;
                style.wrap = true;
            }
        }
        style.pixelSize =
            std::max(1, static_cast<int>(std::lround(pixelSize * style.fontSize / fontSize_)));
        // Too long for one line even at the smallest size: it breaks rather than runs out.
        if (!style.wrap && style.fontSize <= minFontSize_ &&
            FittedFontSize(*font, text, pixelSize, rect.width * fontSize_ / minFontSize_) <
                fontSize_)
            style.wrap = true;
    }
    lineCount_ = BuildTextMesh(mesh, *font, text, style, rect);
    shownFontSize_ = style.fontSize;
    // The unshrunk size, because ContentChanged compares it with CurrentPixelSize. Storing the
    // shrunk one would make a shrunk text look changed after each build.
    builtPixelSize_ = pixelSize;
}

// Measures in raster pixels, then scales to fontSize_: 300 pixels at pixel size 32 and font size
// 64 are 600 units. Callers must rule out a pixel size of zero, which is the divisor.
float UIText::WidestLine(Font& font, const std::u32string& text, int pixelSize) const {
    float widest = 0;
    for (const std::u32string& line : BreakLines(font, text, pixelSize, 0))
        widest = std::max(widest, MeasureLine(font, line, pixelSize));
    return widest * fontSize_ / static_cast<float>(pixelSize);
}

float UIText::NaturalWidth() const {
    Font* font = runtime().app().Find<Font>();
    const int pixelSize = CurrentPixelSize();
    if (!font || pixelSize <= 0) return 0;
    return WidestLine(*font, DecodeUtf8(text_), pixelSize);
}

float UIText::FittedFontSize(Font& font, const std::u32string& text, int pixelSize,
                             float width) const {
    const float needed = WidestLine(font, text, pixelSize);
    if (needed <= width) return fontSize_;
    return std::max(minFontSize_, fontSize_ * width / needed);
}

namespace {

// True when the lines are the text broken only at spaces (each dropped) or after hyphens.
bool BrokenBetweenWords(const std::u32string& text, const std::vector<std::u32string>& lines) {
    // Position in the text behind the lines matched so far. "big red" as "big" and "red" steps
    // over the space at 3 and ends at 7, the text's size; "bigger" as "bigg" and "er" fails at the
    // first break.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        if (text.compare(at, line.size(), line) != 0) return false;
        at += line.size();
        if (i + 1 == lines.size()) break;
        if (at < text.size() && text[at] == U' ')
            ++at;
        else if (line.empty() || line.back() != U'-')
            return false;
    }
    return at == text.size();
}

}  // namespace

float UIText::WrappedFontSize(Font& font, const std::u32string& text, int pixelSize,
                              const RectF& rect, std::size_t maxLines) const {
    if (pixelSize <= 0 || fontSize_ <= 0 || rect.width <= 0 || rect.height <= 0) return 0;
    // Down from the full size in steps of 4 %, so the answer is found in a few dozen tries.
    for (float size = fontSize_; size >= minFontSize_ * 0.999f; size *= 0.96f) {
        const int px = std::max(1, static_cast<int>(std::lround(pixelSize * size / fontSize_)));
        // Layout units per raster pixel, taken from the rounded px so that widths and heights
        // convert alike. Size 64 at 32 pixels gives 2, so a rectangle 400 wide breaks lines at 200
        // pixels.
        const float scale = size / static_cast<float>(px);
        const std::vector<std::u32string> lines = BreakLines(font, text, px, rect.width / scale);
        if (maxLines > 0 && (lines.size() > maxLines || !BrokenBetweenWords(text, lines))) continue;
        if (font.lineHeight(px) * scale * static_cast<float>(lines.size()) <= rect.height)
            return size;
        if (minFontSize_ <= 0) break;
    }
    return 0;
}

}  // namespace engine
