#pragma once
// The focus ring: a thick white band with dark edges round the focused target, legible on
// light and dark art alike. It draws outside its rectangle by `margin` and never over the
// target's picture, and it takes no taps.
#include "engine/ui/graphic.h"

struct FocusRingLook {
    float margin = 12;  // from the target's edge to the ring's inside, layout units
    float edge = 6;     // each dark edge
    float band = 18;    // the white band between them
    float cornerRadius = 36;
};

class FocusRing : public engine::Graphic {
  public:
    FocusRingLook look;

  protected:
    void OnCreate() override;
    void BuildMesh(engine::UIMesh& mesh, const engine::RectF& rect) override;
    engine::TexturePtr mainTexture() const override { return nullptr; }
};

// Appends a band following the rectangle's rounded outline, from `outside` units outside it to
// `inside` units outside it (inside < outside), in one colour.
void AppendRoundedBand(engine::UIMesh& mesh, const engine::RectF& rect, float cornerRadius,
                       float outside, float inside, engine::Color32 color);
