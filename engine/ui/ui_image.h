#pragma once
// The image element: a sprite (or plain color without one) drawn as one quad filling the
// rectangle, or the largest centred quad of the sprite's aspect when preserveAspect is set;
// mirrored draws it turned left for right (an arrow that points back in a right-to-left language).
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class UIImage : public Graphic {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool mirrored() const { return mirrored_; }
    void SetMirrored(bool on);
    // Sizes the element to the sprite's pixel size in layout units (one pixel, one unit);
    // for stretched anchors this sets the size delta to that size.
    void SetNativeSize();

  protected:
    void BuildMesh(UIMesh& mesh, const RectF& rect) override;
    TexturePtr mainTexture() const override;

  private:
    SpritePtr sprite_;
    bool preserveAspect_ = false;
    bool mirrored_ = false;
};

}  // namespace engine
