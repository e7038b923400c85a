#pragma once
// What the puzzle, memory and differences end screens share: the home music and hearts that
// burst again and again, each burst with its "ui_heart_explosion".
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/effects/particle_settings.h"
#include "shell/basic_screen.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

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

// What differs between the end screens' hearts; the sprite, the endless cycle, the ring they
// start on and the fade are the same on all of them.
struct HeartLook {
    float cycle = 1.5f;    // seconds: one burst each, and so one heart sound
    float burstAt = 0.5f;  // seconds into each cycle
    int count = 26;
    engine::FloatRange speed{500, 1100};
    engine::FloatRange size{70, 150};
    engine::FloatRange lifetime{0.9f, 1.4f};
    engine::FloatRange turn{-25, 25};  // start angle, degrees
    engine::FloatRange spin{0, 0};     // degrees per second
    float gravity = -900;
    engine::Color colorA{1, 0.3f, 0.45f, 1};
    engine::SimulationSpace space = engine::SimulationSpace::Local;
    engine::AnimationCurve sizeOverLifetime;  // empty: the start size throughout
};

// The hearts burst at `pos`, from a screen's own object `parent`, playing from the start.
engine::ParticleSystem& AddHearts(engine::SceneObject& parent, engine::Vec2 pos,
                                  const HeartLook& look);
