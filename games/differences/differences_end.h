#pragma once
// The reward after the last difference: picture A of the solved picture, a heart effect and a
// heart sound in step with it.
#include "engine/core/handle.h"
#include "games/heart_end_screen.h"

namespace engine {
class UIImage;
}

class DifferencesEnd : public HeartEndScreen {
  public:
    engine::Handle<engine::UIImage> correctImage;

    DifferencesEnd() { heartParticleDelay = 0.3f; }
    void Init(ScreenController* owner) override;
};
