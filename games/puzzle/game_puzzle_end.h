#pragma once
// The puzzle's end screen: the solved picture and hearts that burst again and again, each
// burst with its sound.
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "shell/basic_screen.h"

namespace engine {
class ParticleSystem;
}

class GamePuzzleEnd : public BasicScreen {
  public:
    float heartParticleDelay = 0;  // seconds before the first heart sound
    engine::Handle<engine::ParticleSystem> heartParticle;

    void Init(ScreenController* _screenController) override;

  private:
    engine::Routine HeartPopSound();
};
