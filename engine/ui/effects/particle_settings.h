#pragma once
// What a particle effect looks like: the main settings (duration, looping, start values,
// gravity, cap, simulation space), emission (rate and bursts), the emitter's shape and the
// changes over each particle's lifetime. Distances are world units (UI layout units), angles
// degrees, times seconds.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/effects/animation_curve.h"

namespace engine {

class Random;

// A value chosen uniformly between min and max for each particle.
struct FloatRange {
    float min = 0, max = 0;
    float Pick(Random& random) const;
};
constexpr FloatRange Fixed(float v) {
    return {v, v};
}

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

// Point: from the centre. Circle: from inside the radius, heading outwards. Box: from inside
// boxSize. Edge: from a line edgeLength long along x (snow across the top of a screen).
enum class EmitterShape { Point, Circle, Box, Edge };
// World: particles stay where they were emitted when the emitter moves. Local: they move with it.
enum class SimulationSpace { Local, World };

struct ParticleSettings {
    // Main
    float duration = 5;  // one emission cycle ("main duration")
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime = Fixed(5);
    FloatRange startSpeed = Fixed(100);
    FloatRange startSize = Fixed(32);
    FloatRange startRotation = Fixed(0);                               // degrees
    FloatRange angularVelocity = Fixed(0);                             // degrees per second
    Color startColorA = Color::White(), startColorB = Color::White();  // a random blend of the two
    Vec2 gravity{0, 0};  // acceleration in the simulation space, units per second²
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Emission
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // Shape
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    Vec2 boxSize{0, 0};
    float edgeLength = 0;
    Vec2 direction{0, 1};       // heading of Point, Box and Edge particles
    float spreadDegrees = 360;  // headings vary within ± half of this around direction

    // Over lifetime (by age / lifetime from 0 to 1)
    Color colorOverLifetimeStart = Color::White();  // multiplies the start color
    Color colorOverLifetimeEnd = Color::White();    // e.g. alpha 0 to fade out
    AnimationCurve sizeOverLifetime;                // multiplies the start size; empty: 1
};

}  // namespace engine
