#pragma once
// A sprite drawn in the scene at its object's transform (not a UI element): one sprite pixel is
// one world unit, placed around the sprite's pivot. Among neighbouring sprite renderers in the
// drawing walk, lower sortingOrder draws first, then the farther one (larger world z).
#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour, public Drawable {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    Color color() const { return color_; }
    void SetColor(Color c);
    int sortingOrder = 0;
    MaterialPtr material;

    const UIMesh& mesh();
    void CollectDraw(DrawList& list, float alpha) override;

  private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    UIMesh mesh_;
    bool dirty_ = true;
};

}  // namespace engine
