#pragma once
// The 3D text mesh: text placed in the scene at its object's transform, without an element
// rectangle. The alignment says which point of the text block sits at the object's origin;
// lines break only at '\n'. Size is in world units (layout units).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_layout.h"

namespace engine {

class TextMesh : public Behaviour, public Drawable {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Color color() const { return color_; }
    void SetColor(Color c);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }

    const UIMesh& mesh();
    int rebuildCount() const { return rebuildCount_; }
    void CollectDraw(DrawList& list, float alpha) override;

  private:
    std::string text_;
    float fontSize_ = 64;
    Color color_ = Color::White();
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    MaterialPtr material_;
    UIMesh mesh_;
    bool dirty_ = true;
    int builtPixelSize_ = 0;
    int builtAtlasGeneration_ = -1;
    int rebuildCount_ = 0;
};

}  // namespace engine
