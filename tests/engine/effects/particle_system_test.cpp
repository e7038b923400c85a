/*
 * Runs a particle system inside a real runtime and checks what it emits and draws. A shared stage
 * sets up one emitter with a single burst, and the tests step it in quarter-second frames. They
 * then read the particle count or collect the quads into a draw list. The last test builds its own
 * runtimes instead, to compare runs with equal and different seeds.
 */
#include "engine/ui/effects/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Members are initialised in the order written, and each of the later two is made from the one
// before it, so the order must stay. The fixed seed keeps runs alike.
struct Stage {
    Runtime runtime{3};
    SceneObject& object = runtime.scenes().activeScene().CreateRoot("sparkles");
    ParticleSystem& fx = object.AddBehaviour<ParticleSystem>();

    // The settings are changed after the behaviour is attached but before the first frame, early
    // enough for the first burst. With no steady rate, six particles at time 0 are the sole
    // source, and their 10 s life outlasts these tests, so counts move in sixes.
    Stage() {
        ParticleSettings& s = fx.settings();
        s.rateOverTime = 0;
        s.bursts = {{0, 6}};
        s.duration = 0.5f;
        s.looping = false;
        s.startSize = Fixed(20);
        s.startLifetime = Fixed(10);
        s.startSpeed = Fixed(0);
    }
    void Frames(int n) {
        // Two such frames fill the 0.5 s duration.
        for (int i = 0; i < n; ++i) runtime.RunFrame(0.25);
    }
};

TEST(ParticleSystem, PlaysOnAwakeAndDrawsOneQuadPerParticle) {
    Stage s;
    s.object.SetLocalPosition({100, 50, 0});
    const TexturePtr tex = Texture::Create(8, 4);
    s.fx.sprite = std::make_shared<Sprite>(tex);
    s.Frames(1);
    ASSERT_EQ(s.fx.particleCount(), 6);
    EXPECT_FLOAT_EQ(s.fx.mainDuration(), 0.5f);

    DrawList list;
    s.fx.CollectDraw(list, 0.5f);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].texture, tex);
    // Six particles with six vertices each, two triangles per quad: 36.
    ASSERT_EQ(list.vertices().size(), 6u * 6u);
    // A point emitter with no speed: every quad is centred on the object, 20 wide and, after
    // the 8×4 sprite's aspect, 10 high; the group alpha halves the vertex alpha.
    for (const UIVertex& v : list.vertices()) {
        EXPECT_NEAR(std::abs(v.position.x - 100), 10, 1e-3f);
        EXPECT_NEAR(std::abs(v.position.y - 50), 5, 1e-3f);
        // Half of 255 is 127.5, which rounds up to 128.
        EXPECT_EQ(v.color.a, 128);
    }
}

TEST(ParticleSystem, CalmMotionShowsNothingAndClearsWhatWasThere) {
    Stage s;
    s.Frames(1);
    ASSERT_EQ(s.fx.particleCount(), 6);
    s.runtime.SetCalm(true);
    s.Frames(1);
    EXPECT_EQ(s.fx.particleCount(), 0);
    s.fx.Play();
    s.Frames(2);
    EXPECT_EQ(s.fx.particleCount(), 0) << "a burst started while calm stays unseen";
    DrawList list;
    s.fx.CollectDraw(list, 1);
    EXPECT_TRUE(list.vertices().empty());
    // Calm ends: effects play again.
    s.runtime.SetCalm(false);
    // Ends the run begun while calm, so that Play starts a new one and its burst at time 0 comes
    // again.
    s.fx.Stop();
    s.fx.Play();
    s.Frames(1);
    EXPECT_EQ(s.fx.particleCount(), 6);
}

TEST(ParticleSystem, MainDurationEndsPlayAndStopAndClearWork) {
    Stage s;
    // 0.75 s is past the 0.5 s duration, so emission is over, while the particles live on.
    s.Frames(3);
    EXPECT_FALSE(s.fx.isPlaying());
    EXPECT_EQ(s.fx.particleCount(), 6);
    s.fx.Play();  // a finished effect plays again from the start
    s.Frames(1);
    // Playing again keeps the old particles: 6 + 6 = 12.
    EXPECT_EQ(s.fx.particleCount(), 12);
    s.fx.settings().looping = true;
    s.fx.Stop();
    // One second is two full durations, so a looping effect that had not been stopped would have
    // added more bursts.
    s.Frames(4);
    EXPECT_EQ(s.fx.particleCount(), 12);
    s.fx.Clear();
    DrawList list;
    s.fx.CollectDraw(list, 1);
    EXPECT_TRUE(list.vertices().empty());
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    Stage s;
    s.fx.settings().simulationSpace = SimulationSpace::World;
    s.Frames(1);
    s.object.SetLocalPosition({300, 0, 0});
    DrawList list;
    s.fx.CollectDraw(list, 1);
    ASSERT_FALSE(list.vertices().empty());
    // The quads are 20 wide around x = 0, hence a limit of 10. Had they followed the emitter, x
    // would lie between 290 and 310.
    for (const UIVertex& v : list.vertices()) EXPECT_LE(std::abs(v.position.x), 10.001f);
}

TEST(ParticleSystem, DisablingStopsAndClears) {
    Stage s;
    s.Frames(1);
    s.fx.SetEnabled(false);
    EXPECT_EQ(s.fx.particleCount(), 0);
    EXPECT_FALSE(s.fx.isPlaying());
    s.fx.SetEnabled(true);  // plays on awake again
    EXPECT_TRUE(s.fx.isPlaying());
}

TEST(ParticleSystem, RuntimeSeedMakesRunsRepeat) {
    const auto positions = [](std::uint64_t seed) {
        Runtime runtime(seed);
        SceneObject& o = runtime.scenes().activeScene().CreateRoot("fx");
        ParticleSystem& fx = o.AddBehaviour<ParticleSystem>();
        // A wide circle gives the particles random start positions, so that seeds can make a
        // difference.
        fx.settings().shape = EmitterShape::Circle;
        fx.settings().radius = 100;
        fx.settings().rateOverTime = 40;
        runtime.RunFrame(0.25);
        std::vector<Vec3> out;
        // Copied out because the runtime, and the simulation with it, ends with this function.
        for (const Particle& p : fx.simulation().particles()) out.push_back(p.position);
        return out;
    };
    // 40 per second for 0.25 s gives 10.
    EXPECT_EQ(positions(5).size(), 10u);
    EXPECT_EQ(positions(5), positions(5));
    EXPECT_NE(positions(5), positions(6));
}

}  // namespace
}  // namespace engine
