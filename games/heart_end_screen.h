#pragma once
// What the puzzle, memory and differences end screens share: the home music and hearts that
// burst again and again, each burst with its "ui_heart_explosion".
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "shell/basic_screen.h"

namespace engine {
class ParticleSystem;
}

class HeartEndScreen : public BasicScreen {
  public:
    float heartParticleDelay = 0;  // seconds before the first heart sound
    // Its main duration sets the rhythm of the sound.
    engine::Handle<engine::ParticleSystem> heartParticle;

    void Init(ScreenController* owner) override;

  protected:
    // After the delay, one sound per main duration of the effect while it is set. An effect
    // without a duration plays it once: repeating it every frame would only be noise.
    engine::Routine HeartPopSound();
};
