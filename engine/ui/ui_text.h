#pragma once
// The text element: UTF-8 text in the element's rectangle, with a font size in layout units,
// nine alignments and wrapping at the rectangle's width. Glyphs come from the Font service,
// rasterised at the text's on-screen pixel size; the mesh follows window resizes and atlas
// growth but is otherwise rebuilt only when text, size, color or rectangle change.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class UIText : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    // Above zero and without wrapping, a line wider than the rectangle first breaks onto two
    // lines between words, where two lines fit the rectangle's height at a larger size than one
    // shrunk line; otherwise it shrinks to fit, down to this size (titles that must stay on one
    // line in long languages and in portrait). A line too wide even then breaks at this size.
    // With wrapping, lines that run past the rectangle's height shrink the text likewise.
    float minFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size);
    // The widest line at the full font size in layout units, before any shrinking; 0 without a
    // font or while the text is not on screen.
    float NaturalWidth() const;
    // The font size the last built mesh has, after any shrinking to fit one line.
    float shownFontSize() const { return shownFontSize_; }
    // Lines in the last built mesh.
    int lineCount() {
        mesh();
        return lineCount_;
    }

  protected:
    void BuildMesh(UIMesh& mesh, const RectF& rect) override;
    TexturePtr mainTexture() const override;
    bool ContentChanged() const override;

  private:
    int CurrentPixelSize() const;
    float WidestLine(Font& font, const std::u32string& text, int pixelSize) const;
    float FittedFontSize(Font& font, const std::u32string& text, int pixelSize, float width) const;
    // The largest size, down to minFontSize_, at which the text wrapped at the rectangle's
    // width takes at most `maxLines` lines (0: any number) breaking only between words and fits
    // its height; 0 when none does.
    float WrappedFontSize(Font& font, const std::u32string& text, int pixelSize, const RectF& rect,
                          std::size_t maxLines) const;

    std::string text_;
    float fontSize_ = 64;
    float minFontSize_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    int lineCount_ = 0;
    float shownFontSize_ = 0;
    int builtPixelSize_ = 0;  // before any shrinking, to notice when the on-screen size changes
    int builtAtlasGeneration_ = -1;
    bool warnedNoFont_ = false;
};

}  // namespace engine
