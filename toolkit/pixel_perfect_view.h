#pragma once
// Sizes the orthographic view so that one world unit spans pixelsToUnits screen pixels.
#include "engine/core/behaviour.h"

namespace engine {
class Camera;
}

class PixelPerfectView : public engine::Behaviour {
  public:
    float pixelsToUnits = 100;
    // The view to size; the runtime's main camera when unset.
    engine::Camera* camera = nullptr;

    // Screen height in pixels / pixelsToUnits × 0.5; 0 for a non-positive scale.
    static float OrthographicSizeFor(int screenHeightPixels, float pixelsToUnits);

  protected:
    void OnCreate() override;
};
