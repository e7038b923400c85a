#pragma once
// The text element: UTF-8 text in the element's rectangle, with a font size in layout units,
// nine alignments and wrapping at the rectangle's width. Glyphs come from the Font service,
// rasterised at the text's on-screen pixel size; the mesh follows window resizes and atlas
// growth but is otherwise rebuilt only when text, size, colour or rectangle change.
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

    std::string text_;
    float fontSize_ = 64;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    int lineCount_ = 0;
    int builtPixelSize_ = 0;
    int builtAtlasGeneration_ = -1;
    bool warnedNoFont_ = false;
};

}  // namespace engine
