#pragma once
// A particle effect in the scene: steps its simulation each frame with the frame's game time
// and draws every particle as a quad of its sprite (a white square without one). Its random
// numbers come from its own generator, seeded from the runtime's when it is created, so a run
// with the same seed shows the same particles.
//
// Enabling it plays it when settings.playOnAwake is set; disabling it stops and clears it.
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/ui/effects/particle_simulation.h"

namespace engine {

class ParticleSystem : public Behaviour, public Drawable {
  public:
    SpritePtr sprite;
    MaterialPtr material;  // null: the default UI material
    int layer = 0;

    ParticleSettings& settings() { return sim_.settings; }
    const ParticleSettings& settings() const { return sim_.settings; }

    void Play() { sim_.Play(); }
    void Stop() { sim_.Stop(); }
    void Clear() { sim_.Clear(); }
    void Emit(int count);
    bool isPlaying() const { return sim_.isPlaying(); }
    bool isAlive() const { return sim_.isAlive(); }
    float mainDuration() const { return sim_.settings.duration; }
    int particleCount() const { return sim_.particleCount(); }
    const ParticleSimulation& simulation() const { return sim_; }

    void CollectDraw(DrawList& list, float alpha) override;

  protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

  private:
    Mat4 EmitterToSimulation() const;

    ParticleSimulation sim_;
    Random random_;
    UIMesh mesh_;  // reused each frame
};

// Appends one quad per particle, centred on it, turned by its rotation, sized by its size
// (height follows the sprite's aspect), colored by its color.
void AppendParticleQuads(const ParticleSimulation& sim, const Sprite* sprite, UIMesh& mesh);

}  // namespace engine
