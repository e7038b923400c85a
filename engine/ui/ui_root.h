#pragma once
// The UI root: makes its object's rectangle the camera's view in layout units, 2048 high and
// 2048 × aspect wide, centred at the world origin with scale 1. It follows the screen size each
// layout pass, so a resize re-lays out everything below it. Needs a RectTransform on its object.
#include "engine/core/behaviour.h"

namespace engine {

class UIRoot : public Behaviour {
  public:
    static constexpr float kReferenceHeight = 2048;

    // Reads the camera's screen size and resizes the root's rectangle when it changed.
    void Refresh();

  protected:
    void OnCreate() override { Refresh(); }
};

}  // namespace engine
