/*
 * Steps a ParticleSimulation directly, without a scene or runtime, and checks how many particles
 * exist and where they are. Each step takes a time span, a random source and an emitter matrix.
 * Emission follows a cycle clock of bursts and a rate, while particles age on their own, so
 * stopping emission and running out of particles are separate events. Particles are neither moved
 * nor aged in the step that emits them, and many of the expected numbers depend on that.
 */
#include "engine/ui/effects/particle_simulation.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

// Steps of a quarter second are exact in binary, so cycle boundaries fall where written.
constexpr float kStep = 0.25f;

// The settings must be in place before Play. The fixed seed makes each run repeatable, and the
// simulation keeps its state between Run calls, so consecutive calls add up.
struct Sim {
    ParticleSimulation sim;
    Random random{7};
    Mat4 emitter;

    explicit Sim(ParticleSettings s) {
        sim.settings = std::move(s);
        sim.Play();
    }
    void Run(float seconds) {
        // The small margin keeps a rounding error in the requested time from adding a step: 0.5
        // gives two steps, at t = 0 and 0.25.
        for (float t = 0; t < seconds - 1e-4f; t += kStep) sim.Step(kStep, random, emitter);
    }
};

// The long lifetime outlasts the runs that keep it, so there a count changes through emission
// alone.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.rateOverTime = 0;
    s.startLifetime = Fixed(100);
    return s;
}

TEST(ParticleSimulation, BurstsFireOncePerCycle) {
    ParticleSettings s = Quiet();
    s.duration = 1;
    s.bursts = {{0, 5}, {0.5f, 2}};
    {
        // The lambda edits a copy, so s stays unchanged for the looping half of the test.
        Sim once([&] {
            auto o = s;
            o.looping = false;
            return o;
        }());
        // The first step covers 0 to 0.25 and fires the burst of 5; the one at 0.5 is not due yet.
        once.Run(kStep);
        EXPECT_EQ(once.sim.particleCount(), 5);
        once.Run(3);
        EXPECT_EQ(once.sim.particleCount(), 7);
        EXPECT_FALSE(once.sim.isPlaying());  // the main duration ended it
        EXPECT_TRUE(once.sim.isAlive());
    }
    Sim looping(s);
    looping.Run(2.5f);  // cycles starting at 0, 1 and 2; the third has not reached 0.5 yet
    EXPECT_EQ(looping.sim.particleCount(), 5 + 2 + 5 + 2 + 5);
    EXPECT_TRUE(looping.sim.isPlaying());
    // 2.5 seconds into one-second cycles leaves 0.5. A burst due exactly where a step ends waits
    // for the next step, which is why the third cycle has fired just its first.
    EXPECT_FLOAT_EQ(looping.sim.time(), 0.5f);
}

TEST(ParticleSimulation, RateEmitsOverTimeUntilTheMainDuration) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 10;
    s.duration = 2;
    s.looping = false;
    Sim x(s);
    x.Run(1);
    // Each step owes 2.5 particles, so the fraction has to carry over: dropping it would give 8
    // after four steps.
    EXPECT_EQ(x.sim.particleCount(), 10);
    x.Run(2);
    // Two more seconds are run, but the duration leaves one of them for emission, hence 20 and not
    // 30.
    EXPECT_EQ(x.sim.particleCount(), 20);
    EXPECT_FALSE(x.sim.isPlaying());
}

TEST(ParticleSimulation, ParticlesExpireAtTheirLifetime) {
    ParticleSettings s = Quiet();
    s.startLifetime = Fixed(0.5f);
    s.bursts = {{0, 4}};
    Sim x(s);
    x.Run(0.5f);  // emitted in the first step, aged 0.25
    EXPECT_EQ(x.sim.particleCount(), 4);
    // This step brings the age to 0.5. Reaching the lifetime is enough to expire; it need not be
    // exceeded.
    x.Run(kStep);
    EXPECT_EQ(x.sim.particleCount(), 0);
    EXPECT_TRUE(x.sim.isAlive());  // still playing: the next cycle bursts again
}

TEST(ParticleSimulation, StopEndsEmissionButParticlesLiveOn) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8;
    s.startLifetime = Fixed(1);
    Sim x(s);
    x.Run(0.5f);
    // Two particles per step. The two pairs are a step apart in age, so they later expire one step
    // apart.
    ASSERT_EQ(x.sim.particleCount(), 4);
    x.sim.Stop();
    EXPECT_FALSE(x.sim.isPlaying());
    x.Run(0.5f);
    EXPECT_EQ(x.sim.particleCount(), 4);  // none added (emitting, there would be 8)
    x.Run(kStep);
    EXPECT_EQ(x.sim.particleCount(), 2);  // the first two reached their second
    x.Run(kStep);
    EXPECT_EQ(x.sim.particleCount(), 0);
    EXPECT_FALSE(x.sim.isAlive());
    // Play resumes emission after a stop, even once the effect has died out.
    x.sim.Play();
    x.Run(0.5f);
    EXPECT_EQ(x.sim.particleCount(), 4);
    x.sim.Clear();
    EXPECT_EQ(x.sim.particleCount(), 0);
}

TEST(ParticleSimulation, CountIsCapped) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 1000;
    s.maxParticles = 50;
    // Burst and rate share the one cap; without it a second would bring 1030 particles.
    s.bursts = {{0, 30}};
    Sim x(s);
    x.Run(1);
    EXPECT_EQ(x.sim.particleCount(), 50);
}

TEST(ParticleSimulation, GravityBendsTheFlightAndLifetimeFadesAndShrinks) {
    ParticleSettings s = Quiet();
    s.direction = {1, 0};
    s.spreadDegrees = 0;
    s.startSpeed = Fixed(10);
    s.startSize = Fixed(40);
    s.startLifetime = Fixed(1);
    s.gravity = {0, -20};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    s.bursts = {{0, 1}};
    Sim x(s);
    // This step leaves the age at zero, so the next two bring it to 0.5, half the lifetime.
    x.Run(kStep);  // emitted
    x.Run(0.5f);   // two steps: v = (10, −5) then (10, −10)
    ASSERT_EQ(x.sim.particleCount(), 1);
    const Particle& p = x.sim.particles()[0];
    EXPECT_NEAR(p.position.x, 5, 1e-4f);
    // Gravity changes the velocity before the position moves, giving -3.75. Moving first would
    // give -1.25.
    EXPECT_NEAR(p.position.y, -(5 + 10) * kStep, 1e-4f);
    // Halfway through life the alpha has faded from 1 to 0.5, and the size curve halves 40 to 20.
    EXPECT_NEAR(x.sim.ColorOf(p).a, 0.5f, 1e-5f);
    EXPECT_NEAR(x.sim.SizeOf(p), 20, 1e-4f);
}

TEST(ParticleSimulation, ShapesPlaceAndAimParticles) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 200}};
    s.startSpeed = Fixed(10);

    s.shape = EmitterShape::Circle;
    s.radius = 30;
    // Sim takes its own copy of the settings, so the edits to s further down do not reach this
    // emitter.
    Sim circle(s);
    circle.Run(kStep);
    for (const Particle& p : circle.sim.particles()) {
        EXPECT_LE(p.position.Length(), 30.001f);
        EXPECT_GE(Dot(p.position, p.velocity), -1e-3f);  // heading outwards
    }

    // Snow across the top: a line 400 wide, falling straight down.
    s.shape = EmitterShape::Edge;
    s.edgeLength = 400;
    s.direction = {0, -1};
    s.spreadDegrees = 0;
    Sim edge(s);
    edge.Run(kStep);
    float minX = 1e9f, maxX = -1e9f;
    for (const Particle& p : edge.sim.particles()) {
        EXPECT_FLOAT_EQ(p.position.y, 0);  // not moved in the step that emitted it
        EXPECT_NEAR(p.velocity.x, 0, 1e-4f);
        EXPECT_NEAR(p.velocity.y, -10, 1e-4f);
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    EXPECT_GE(minX, -200);
    EXPECT_LE(maxX, 200);
    // With 200 particles and a fixed seed, reaching the outer 50 units at both ends is a
    // repeatable check that they do not bunch in the middle.
    EXPECT_LT(minX, -150);  // spread over the whole line
    EXPECT_GT(maxX, 150);

    s.shape = EmitterShape::Box;
    s.boxSize = {100, 20};
    Sim box(s);
    box.Run(kStep);
    for (const Particle& p : box.sim.particles()) {
        // The box is centred on the emitter, so the bounds are half its size.
        EXPECT_LE(std::abs(p.position.x), 50);
        EXPECT_LE(std::abs(p.position.y), 10);
    }
}

TEST(ParticleSimulation, WorldSpaceEmitsThroughTheEmitterTransform) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 3}};
    s.simulationSpace = SimulationSpace::World;
    Sim x(s);
    x.emitter = Mat4::TRS({100, -40, 0}, Quat::Identity(), {1, 1, 1});
    x.Run(kStep);
    // World space stores positions already passed through the matrix, so they equal its
    // translation. Local ones would stay at the origin.
    for (const Particle& p : x.sim.particles()) EXPECT_EQ(p.position, (Vec3{100, -40, 0}));
}

TEST(ParticleSimulation, SameSeedSameParticles) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 20}};
    s.shape = EmitterShape::Circle;
    s.radius = 50;
    s.startSize = {10, 40};
    Sim a(s), b(s), c(s);
    // Reseeding has to come before the first step, since emission draws from the random source.
    c.random.Seed(8);
    a.Run(1);
    b.Run(1);
    c.Run(1);
    ASSERT_EQ(a.sim.particleCount(), b.sim.particleCount());
    bool differs = false;
    for (int i = 0; i < a.sim.particleCount(); ++i) {
        EXPECT_EQ(a.sim.particles()[i].position, b.sim.particles()[i].position);
        EXPECT_EQ(a.sim.particles()[i].startSize, b.sim.particles()[i].startSize);
        // One differing position is enough; a single coincidence between seeds must not fail the
        // test.
        differs |= !(a.sim.particles()[i].position == c.sim.particles()[i].position);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
