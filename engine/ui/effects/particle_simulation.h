#pragma once
// The particle simulation as plain data: emission cycles, ageing, motion and lifetime
// changes. The ParticleSystem behaviour steps it each frame and draws what it holds.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/effects/particle_settings.h"

namespace engine {

class Random;

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    float startSize = 0;
    Color startColor;
    float age = 0, lifetime = 1;

    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSimulation {
  public:
    ParticleSettings settings;

    // Starts an emission cycle from time 0 unless one is running; existing particles stay.
    void Play();
    // Stops emitting; particles already out live out their lifetimes.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }

    // Emitting (the cycle runs). A non-looping effect stops by itself after its duration.
    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return cycleTime_; }  // seconds into the current cycle

    // Ages and moves the particles by dt, drops dead ones, then emits what the cycle's rate and
    // bursts call for. emitterToSimulation maps the emitter's shape into the simulation space
    // (identity for local simulation).
    void Step(float dt, Random& random, const Mat4& emitterToSimulation);
    // Emits count particles now (up to the cap).
    void Emit(int count, Random& random, const Mat4& emitterToSimulation);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // A particle's look at its current age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

  private:
    void Advance(float dt);
    void RunCycle(float dt, Random& random, const Mat4& emitterToSimulation);
    Particle Spawn(Random& random, const Mat4& emitterToSimulation) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
