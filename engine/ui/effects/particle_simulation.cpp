/*
 * Emits, moves and retires particles held in one vector. A step first ages the existing particles
 * and drops the expired ones, then, while the cycle runs, emits what the bursts and the rate call
 * for in the time covered. Emission goes through Emit, which enforces the cap, and Spawn, which
 * draws the start values. The caller passes in the random generator, so the order of the draws is
 * part of what a seed reproduces.
 */
#include "engine/ui/effects/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// Guards the cycle loop against a zero or negative duration.
constexpr float kMinDuration = 0.01f;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// An angle of 0 points along +x and 90 along +y.
Vec3 Heading(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad), 0};
}

}  // namespace

float FloatRange::Pick(Random& random) const {
    // A fixed value draws no random number, so turning it into a real range shifts the later draws
    // for the same seed.
    return min == max ? min : random.Range(min, max);
}

void ParticleSimulation::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSimulation::Step(float dt, Random& random, const Mat4& emitterToSimulation) {
    if (dt < 0) dt = 0;
    // Runs before emission so that new particles begin at age 0 in their starting place, not
    // already moved by this step.
    Advance(dt);
    if (playing_) RunCycle(dt, random, emitterToSimulation);
}

void ParticleSimulation::Advance(float dt) {
    const Vec3 gravity{settings.gravity.x, settings.gravity.y, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated first and the new value moves the particle: from rest, gravity -100
        // and dt 0.1 give velocity -10 and a move of -1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Emission over [cycleTime, cycleTime + dt), wrapping into new cycles while looping. Bursts fire
// when their time falls in the interval, so chained steps fire each burst exactly once.
void ParticleSimulation::RunCycle(float dt, Random& random, const Mat4& emitterToSimulation) {
    const float duration = std::max(settings.duration, kMinDuration);
    float remaining = dt;
    // Each pass covers the step up to the end of one cycle. With duration 5, cycle time 4.8 and dt
    // 0.5, the first pass covers 4.8 to 5 and the second 0 to 0.3. After 1000 cycles the rest of
    // the step is dropped.
    for (int guard = 0; guard < 1000; ++guard) {
        const float from = cycleTime_;
        const float to = std::min(from + remaining, duration);
        for (const ParticleBurst& b : settings.bursts)
            if (b.time >= from && b.time < to) Emit(b.count, random, emitterToSimulation);
        // The fraction is carried between steps, or a low rate would never emit: at 10 per second
        // and dt 0.016 each step adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += std::max(0.0f, settings.rateOverTime) * (to - from);
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due, random, emitterToSimulation);
        remaining -= to - from;
        cycleTime_ = to;
        if (to < duration) return;
        if (!settings.looping) {
            playing_ = false;
            return;
        }
        cycleTime_ = 0;
        if (remaining <= 0) return;
    }
}

void ParticleSimulation::Emit(int count, Random& random, const Mat4& emitterToSimulation) {
    // Particles beyond the cap are dropped, not postponed: with a cap of 1000 and 990 alive, a
    // burst of 30 adds 10. A cap lowered below the current count gives no room and removes
    // nothing.
    const int room = std::max(0, settings.maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i)
        particles_.push_back(Spawn(random, emitterToSimulation));
}

Particle ParticleSimulation::Spawn(Random& random, const Mat4& emitterToSimulation) const {
    const ParticleSettings& s = settings;
    const float base = std::atan2(s.direction.y, s.direction.x) * kRad2Deg;
    const float spread = s.spreadDegrees * 0.5f;
    Vec3 at, heading = Heading(base + random.Range(-spread, spread));
    switch (s.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            const float angle = random.Range(0.0f, 360.0f);
            heading = Heading(angle);
            // Without the square root, particles would crowd the centre. A draw of 0.25 lands at
            // half the radius, which encloses a quarter of the area.
            at = heading * (s.radius * std::sqrt(random.Value()));  // even over the disc
            break;
        }
        case EmitterShape::Box:
            at = {random.Range(-0.5f, 0.5f) * s.boxSize.x, random.Range(-0.5f, 0.5f) * s.boxSize.y};
            break;
        case EmitterShape::Edge:
            at = {random.Range(-0.5f, 0.5f) * s.edgeLength, 0};
            break;
    }
    Particle p;
    p.position = emitterToSimulation.TransformPoint(at);
    Vec3 dir = emitterToSimulation.TransformVector(heading);
    const float len = dir.Length();
    // Normalizing keeps the emitter's scale out of the speed; a heading scaled to zero length
    // falls back to the untransformed one.
    dir = len > 0 ? dir / len : heading;
    p.velocity = dir * s.startSpeed.Pick(random);
    p.rotation = s.startRotation.Pick(random);
    p.angularVelocity = s.angularVelocity.Pick(random);
    p.startSize = s.startSize.Pick(random);
    p.startColor = Lerp(s.startColorA, s.startColorB, random.Value());
    p.lifetime = std::max(s.startLifetime.Pick(random), 0.0f);
    return p;
}

Color ParticleSimulation::ColorOf(const Particle& p) const {
    const Color over = Lerp(settings.colorOverLifetimeStart, settings.colorOverLifetimeEnd,
                            Clamp01(p.normalizedAge()));
    return Multiply(p.startColor, over);
}

float ParticleSimulation::SizeOf(const Particle& p) const {
    const float k = settings.sizeOverLifetime.empty()
                        ? 1.0f
                        : settings.sizeOverLifetime.Evaluate(Clamp01(p.normalizedAge()));
    return p.startSize * k;
}

}  // namespace engine
