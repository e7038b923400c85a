#pragma once
// The memory end screen: hearts burst again and again, each burst with its sound, until the
// child plays again or goes back.
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "shell/basic_screen.h"

namespace engine {
class ParticleSystem;
}

class GameMemoryEnd : public BasicScreen {
  public:
    float heartParticleDelay = 0;  // seconds before the first heart sound
    // Its main duration sets the rhythm of the sound.
    engine::Handle<engine::ParticleSystem> heartParticle;

    void Init(ScreenController* _screenController) override;

  private:
    engine::Routine HeartPopSound();
};
