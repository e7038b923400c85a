#pragma once
// The orthographic main camera. World units are UI layout units: the view is
// orthographicSize × 2 units high (2048 for the app's UI), as wide as the screen's aspect.
// Screen points are in pixels with the origin at the bottom-left corner, y up.
#include "engine/core/math.h"

namespace engine {

class Camera {
  public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 1024;  // half the view height in world units
    float nearClip = -1000, farClip = 1000;

    void SetScreenSize(int widthPixels, int heightPixels);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float aspect() const { return screenHeight_ > 0 ? float(screenWidth_) / screenHeight_ : 1.0f; }
    float viewWidth() const { return orthographicSize * 2 * aspect(); }
    float viewHeight() const { return orthographicSize * 2; }

    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z of the result is 0
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Mat4 viewProjection() const;

  private:
    int screenWidth_ = 1;
    int screenHeight_ = 1;
};

}  // namespace engine
