/*
 * Runs a TweenComponent in a scene stepped at 60 frames per second and checks how it starts,
 * restarts, stops and copies positions. The component holds a target, a duration and a config;
 * Execute starts a tween from them and running() gives a handle to it. MakeComponent puts the
 * component on a holder separate from the object it moves, and counts finishes in a member that
 * the tests read after stepping.
 */
#include "toolkit/tween_component.h"

#include <gtest/gtest.h>

#include "tests/tween/tween_fixture.h"

namespace {

using engine::Vec3;

class TweenComponentTest : public ::testing::Test, public TweenFixture {
  protected:
    TweenComponent& MakeComponent(engine::SceneObject& target, float x) {
        auto& holder = Make("holder");
        auto& c = holder.AddBehaviour<TweenComponent>();
        c.target = &target;
        // Half a second is 30 frames: ten steps stop partway, forty run past the end.
        c.duration = 0.5f;
        c.config.Property(tween::Property::position, Vec3(x, 0, 0)).OnFinish([this] {
            ++finishes;
        });
        return c;
    }
    int finishes = 0;
};

TEST_F(TweenComponentTest, ExecuteTwiceEndsTheFirstAndRestartsFromWhereItStopped) {
    auto& box = Make("box");
    auto& c = MakeComponent(box, 100);
    c.Execute();
    Step(10);
    const float stopped = box.position().x;
    ASSERT_GT(stopped, 0);
    c.Execute();
    // The second Execute ends the first tween with its finish callback but without the jump to
    // 100, so the new one sets off from the stopped position.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(box.position().x, stopped);
    Step(40);
    EXPECT_EQ(box.position().x, 100);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenComponentTest, StopJumpsToTheEndOrDoesNothingWhenIdle) {
    auto& box = Make("box");
    auto& c = MakeComponent(box, 40);
    c.Stop(true);
    EXPECT_EQ(finishes, 0);
    c.Execute(&box);
    Step(2);
    c.Stop(true);
    EXPECT_EQ(box.position().x, 40);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenComponentTest, RunningTweenCarriesTheDesignersIdAndConfigStaysUnchanged) {
    auto& box = Make("box");
    auto& c = MakeComponent(box, 10);
    c.config.Id("wiggle");
    const std::string designed = c.config.stored.id;
    c.Execute();
    ASSERT_TRUE(c.running());
    // Id("wiggle") stores "Cwiggle" and the running tween gets a further "C", giving "CCwiggle".
    // tween::Stop adds one "C" to the id it receives, so passing the stored id finds this tween.
    EXPECT_EQ(c.running()->id(), "C" + designed);
    EXPECT_EQ(c.config.stored.id, designed);
    tween::Stop(runtime, designed, false, true);
    Step();
    EXPECT_TRUE(c.running().gone());
}

TEST_F(TweenComponentTest, WithoutPropertiesItIsADelayedEvent) {
    auto& holder = Make("holder");
    auto& c = holder.AddBehaviour<TweenComponent>();
    c.target = &holder;
    c.duration = 0.25f;
    int fired = 0;
    c.config.OnFinish([&] { ++fired; });
    c.Execute();
    // A quarter of a second is 15 frames, so ten steps are too few and twenty are enough.
    Step(10);
    EXPECT_EQ(fired, 0);
    Step(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenComponentTest, CopiesPositionsBothWays) {
    auto& holder = Make("holder");
    auto& other = Make("other");
    auto& c = holder.AddBehaviour<TweenComponent>();
    holder.SetPosition(Vec3(3, 4, 0));
    c.CopyPositionToTarget(&other);
    EXPECT_EQ(other.position(), Vec3(3, 4, 0));
    other.SetPosition(Vec3(-1, 2, 0));
    c.CopyPositionFromTarget(&other);
    EXPECT_EQ(holder.position(), Vec3(-1, 2, 0));
    c.CopyPositionFromTarget(nullptr);
    EXPECT_EQ(holder.position(), Vec3(-1, 2, 0));
}

}  // namespace
