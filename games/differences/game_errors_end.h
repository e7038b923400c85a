#pragma once
// The reward after the last difference: picture A of the solved picture, a heart effect and a
// heart sound in step with it.
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "shell/basic_screen.h"

namespace engine {
class UIImage;
class ParticleSystem;
}  // namespace engine

class GameErrorsEnd : public BasicScreen {
  public:
    engine::Handle<engine::UIImage> correctImage;
    float heartParticleDelay = 0.3f;
    engine::Handle<engine::ParticleSystem> heartParticle;

    void Init(ScreenController* _screenController) override;

  private:
    engine::Routine HeartPopSound();
};
