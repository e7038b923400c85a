#pragma once
// Sizes two picture frames side by side, equal and as large as the area on its object allows,
// at the pictures' aspect; follows any change of the area (another screen shape).
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

class PicturePairFit : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> left;
    engine::Handle<engine::RectTransform> right;
    // Width over height of the sprite it shows; 4:3 while it has none.
    engine::Handle<engine::UIImage> aspectSource;
    float gap = 80;     // between the two frames
    float border = 30;  // kept free around each frame for its outline

    // The size of each picture for an area of this size.
    static engine::Vec2 PictureSize(engine::Vec2 area, float aspect, float gap, float border);

  protected:
    void OnCreate() override { Fit(); }
    void OnLateFrame() override { Fit(); }

  private:
    void Fit();
};
