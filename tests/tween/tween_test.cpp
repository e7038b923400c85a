/*
 * Runs tweens frame by frame and checks the transforms, callbacks and handles they leave behind. A
 * Config collects properties, delay, loops and callbacks, and has to be filled before Start turns
 * it into a running tween; To is the short form for a single property. The first step once any
 * delay is over only arms the tween, and later steps blend the values. End acts on one tween
 * through its handle and Stop finds tweens by id, while a handle reads as gone only after a later
 * step has removed the tween.
 */
#include "tween/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Vec3;
using tween::EaseType;
using tween::Property;

class TweenTest : public ::testing::Test, public TweenFixture {};

TEST_F(TweenTest, DelayArmsOnOneStepThenBlendsAndFinishesOnTime) {
    auto& box = Make("box");
    // Starting at 2 s shows that the delay counts from creation and not from the clock's zero. The
    // tween arms at 2.25, is halfway at 2.5 and ends at 2.75.
    StepUntil(2.0f);
    int finished = 0;
    tween::Config c = tween::NewConfig();
    c.Property(Property::position, Vec3(100, 0, 0)).Delay(0.25f).OnFinish([&] { ++finished; });
    auto tween = tween::Start(&box, 0.5f, c);
    ASSERT_TRUE(tween);
    StepUntil(2.25f);
    EXPECT_EQ(box.position().x, 0);  // the arming step sets nothing
    StepUntil(2.5f);
    EXPECT_NEAR(box.position().x, 50, 1.0f);
    StepUntil(2.75f);
    // StepUntil may stop a hair before the exact time, so one more step makes sure of the finish.
    Step();
    EXPECT_EQ(box.position().x, 100);
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_TRUE(tween.gone());
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheStepAfterTheDelayStep) {
    auto& box = Make("box");
    tween::To(&box, 0, Property::localScale, Vec3(2, 2, 2));
    Step();
    // Even with no delay and no duration the first step only arms the tween; the value lands on
    // the second.
    EXPECT_EQ(box.localScale().x, 1);
    Step();
    EXPECT_EQ(box.localScale().x, 2);
}

TEST_F(TweenTest, YoyoLoopsRunThreeCyclesWithTheirCallbacks) {
    auto& box = Make("box");
    int cycles = 0, finishes = 0, updates = 0, valueSteps = 0;
    std::vector<float> xs;
    tween::Config c = tween::NewConfig();
    // Loops counts the repeats after the first run, so 2 gives three cycles: out, back and out
    // again, ending on 60. OnEndCycle fires for the two cycles that are followed by another,
    // OnFinish for the last.
    c.Property(Property::position, Vec3(60, 0, 0))
        .Loops(2, tween::LoopType::Yoyo)
        .OnEndCycle([&] { ++cycles; })
        .OnFinish([&] { ++finishes; })
        .OnUpdate([&] { ++updates; });
    auto tween = tween::Start(&box, 1.0f, c);
    Step();  // arming
    // The step limit keeps a tween that never finishes from hanging the test.
    while (finishes == 0 && valueSteps < 1000) {
        Step();
        ++valueSteps;
        xs.push_back(box.position().x);
    }
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(updates, valueSteps - 1);
    EXPECT_NEAR(xs.back(), 60, 1e-3f);
    // It went out, came back near the start, and went out again.
    float minAfterFirstPeak = 1e9f;
    // The minimum is tracked only after the first peak, because the low values at the very start
    // would pass the check without any return trip.
    bool peaked = false;
    for (float x : xs) {
        if (x > 59) peaked = true;
        if (peaked) minAfterFirstPeak = std::min(minAfterFirstPeak, x);
    }
    EXPECT_LT(minAfterFirstPeak, 2.0f);
}

TEST_F(TweenTest, EndlessLoopsRepeatUntilEnded) {
    auto& box = Make("box");
    int cycles = 0, finishes = 0;
    tween::Config c = tween::NewConfig();
    c.Property(Property::localPosition, Vec3(10, 0, 0)).Loops(-1).OnEndCycle([&] { ++cycles; });
    c.OnFinish([&] { ++finishes; });
    EXPECT_EQ(c.stored.loops, tween::kEndlessLoops);
    auto tween = tween::Start(&box, 0.1f, c);
    Step(300);
    // A cycle of 0.1 s is six frames, so 300 steps hold at most 50 cycles. Asking for more than 40
    // still passes if each cycle costs one extra frame.
    EXPECT_GT(cycles, 40);
    EXPECT_EQ(finishes, 0);
    // An endless tween never finishes by itself, yet ending it with callbacks allowed still runs
    // OnFinish.
    tween->End(false, false);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, EndSetsFinalValuesOrFreezesAndControlsCallbacks) {
    auto& a = Make("a");
    auto& b = Make("b");
    int finishes = 0;
    tween::Config ca = tween::NewConfig();
    ca.Property(Property::position, Vec3(100, 0, 0)).OnFinish([&] { ++finishes; });
    tween::Config cb = tween::NewConfig();
    cb.Property(Property::position, Vec3(100, 0, 0)).OnFinish([&] { ++finishes; });
    auto ta = tween::Start(&a, 1, ca);
    auto tb = tween::Start(&b, 1, cb);
    Step(10);
    const float frozen = b.position().x;
    // The first flag jumps to the final values, the second holds back the callbacks. So a lands on
    // 100 in silence, while b freezes and accounts for the single finish.
    ta->End(true, true);
    tb->End(false, false);
    EXPECT_EQ(a.position().x, 100);
    EXPECT_EQ(b.position().x, frozen);
    EXPECT_EQ(finishes, 1);
    Step(5);
    EXPECT_EQ(b.position().x, frozen);
}

TEST_F(TweenTest, CallbacksOfOneListRunInOrderAndStartRunsInsideCreate) {
    auto& box = Make("box");
    std::vector<int> order;
    tween::Config c = tween::NewConfig();
    c.OnStart([&] { order.push_back(0); }).OnFinish([&] { order.push_back(1); });
    c.OnFinish([&] { order.push_back(2); });
    tween::Start(&box, 0.05f, c);
    // OnStart has already run though no step has been made, so it cannot rely on the handle that
    // Start returns.
    EXPECT_EQ(order, std::vector<int>{0});
    Step(10);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, DestroyByIdMatchesOnlyCallerIds) {
    auto& box = Make("box");
    tween::Config c = tween::NewConfig();
    c.Id("pop").Property(Property::position, Vec3(5, 0, 0));
    // Id and Stop both put "C" before the caller's text. Stop with "Cpop" therefore looks for
    // "CCpop" and finds nothing, while "pop" matches. Automatic ids are bare numbers, so the
    // prefix also keeps a caller's "12" apart from them.
    EXPECT_EQ(c.stored.id, "Cpop");
    auto tween = tween::Start(&box, 1, c);
    tween::Stop(runtime, "Cpop", false, false);
    Step();
    EXPECT_FALSE(tween.gone());
    tween::Stop(runtime, "pop", true, true);
    EXPECT_EQ(box.position().x, 5);
    Step();
    EXPECT_TRUE(tween.gone());
}

TEST_F(TweenTest, IdsCountUpAndPropertyAppendsCopyArrays) {
    tween::Config a = tween::NewConfig();
    tween::Config b = tween::NewConfig();
    EXPECT_EQ(std::stoi(b.stored.id), std::stoi(a.stored.id) + 1);
    a.Property(Property::position, Vec3(1, 0, 0));
    // Keeps hold of the old property list. Property builds a new list instead of adding to the
    // shared one, so whatever still holds the old list, such as a copied config, is not changed.
    auto before = a.stored.property;
    a.Property(Property::localScale, Vec3(1, 1, 1));
    EXPECT_EQ(before->size(), 1u);
    EXPECT_EQ(a.stored.property->size(), 2u);
}

TEST_F(TweenTest, FollowTargetArrivesOnTheMovingObject) {
    auto& chaser = Make("chaser");
    auto& goal = Make("goal");
    auto tween = tween::To(&chaser, 0.5f, Property::followTarget,
                           engine::Handle<engine::SceneObject>(&goal));
    int steps = 0;
    // The goal moves before each step. The loop leaves as soon as the tween is marked removed,
    // which can be before its handle reads as gone; one more round would move the goal away from
    // the chaser.
    while (tween && !tween->removed() && steps < 100) {
        goal.SetPosition(Vec3(10.0f * steps++, 5, 0));
        Step();
    }
    EXPECT_GT(steps, 20);
    EXPECT_EQ(chaser.position(), goal.position());
}

TEST_F(TweenTest, CopyTargetValueUsesThePositionAtCreation) {
    auto& mover = Make("mover");
    auto& mark = Make("mark");
    mark.SetPosition(Vec3(30, 40, 0));
    tween::To(&mover, 0.2f, Property::copyTargetValue, engine::Handle<engine::SceneObject>(&mark));
    // Moved after creation to show that the position was read once, unlike followTarget, which
    // keeps reading it.
    mark.SetPosition(Vec3(-500, 0, 0));
    Step(30);
    EXPECT_EQ(mover.position(), Vec3(30, 40, 0));
}

TEST_F(TweenTest, BackEaseOutOvershootsScaleButRotationStaysOnTheSegment) {
    auto& box = Make("box");
    tween::To(&box, 0.5f, Property::localScale, Vec3(0.9f, 0.9f, 0.9f), EaseType::BackEaseOut);
    tween::To(&box, 0.5f, Property::localEulerAngles, Vec3(0, 0, 90), EaseType::BackEaseOut);
    float minScale = 10, maxAngle = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        // The scale shrinks from 1 to 0.9, so overshoot shows as a value below the target: at the
        // curve's peak of about 1.1 it is 1 - 0.1 * 1.1 = 0.89.
        minScale = std::min(minScale, box.localScale().x);
        float z = box.localEulerAngles().z;
        // An angle above 180 is read as a turn the other way, so 359 counts as -1 and not as a
        // huge overshoot.
        maxAngle = std::max(maxAngle, z > 180 ? z - 360 : z);
    }
    EXPECT_LT(minScale, 0.9f - 1e-3f);
    EXPECT_NEAR(box.localScale().x, 0.9f, 1e-5f);
    EXPECT_LE(maxAngle, 90.001f);
    EXPECT_NEAR(box.localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TweenTest, GoneTargetRemovesTheTweenSilently) {
    auto& box = Make("box");
    int finishes = 0;
    tween::Config c = tween::NewConfig();
    c.Property(Property::position, Vec3(1, 0, 0)).OnFinish([&] { ++finishes; });
    auto tween = tween::Start(&box, 1, c);
    engine::Destroy(box);
    Step(3);
    EXPECT_TRUE(tween.gone());
    EXPECT_EQ(finishes, 0);
    // A null target yields an empty handle.
    EXPECT_FALSE(tween::Start(nullptr, 1, c));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
    auto& scaled = Make("scaled");
    auto& unscaled = Make("unscaled");
    tween::To(&scaled, 0.2f, Property::position, Vec3(1, 0, 0));
    tween::Config c = tween::NewConfig();
    c.Property(Property::position, Vec3(1, 0, 0)).UpdateMode(tween::UpdateType::UnscaledFrame);
    tween::Start(&unscaled, 0.2f, c);
    runtime.clock().SetTimeScale(0);
    // Thirty steps are well over the 12 frames that 0.2 s takes, so the scaled tween stays at 0
    // because of the frozen time, not for want of steps.
    Step(30);
    EXPECT_EQ(scaled.position().x, 0);
    EXPECT_EQ(unscaled.position().x, 1);
}

}  // namespace

namespace {

class TweenEndTest : public ::testing::Test, public TweenFixture {};

TEST_F(TweenEndTest, EndInItsFourForms) {
    struct Case {
        bool setFinal, prevent;
        bool atEnd;
        int finishes;
    };
    // Ten of sixty frames leave x well short of 10, so only the jump made by End can explain a 10.
    // Each row gets its own box and counter.
    const Case cases[] = {{true, true, true, 0},
                          {true, false, true, 1},
                          {false, true, false, 0},
                          {false, false, false, 1}};
    for (const auto& c : cases) {
        auto& box = Make("box");
        int finishes = 0;
        tween::Config cfg = tween::NewConfig();
        cfg.Property(Property::localPosition, Vec3(10, 0, 0)).OnFinish([&] { ++finishes; });
        auto t = tween::Start(&box, 1, cfg);
        Step(10);
        t->End(c.setFinal, c.prevent);
        t->End(c.setFinal, c.prevent);  // a second end is harmless
        EXPECT_EQ(box.localPosition().x == 10, c.atEnd) << c.setFinal << c.prevent;
        EXPECT_EQ(finishes, c.finishes) << c.setFinal << c.prevent;
    }
}

TEST_F(TweenEndTest, RestartLoopsJumpBackToTheStart) {
    auto& box = Make("box");
    tween::Config c = tween::NewConfig();
    c.Property(Property::localPosition, Vec3(30, 0, 0)).Loops(1);
    tween::Start(&box, 0.5f, c);
    float before = 0, after = 0;
    Step();  // arming
    for (int i = 0; i < 60; ++i) {
        before = box.localPosition().x;
        Step();
        after = box.localPosition().x;
        // The first fall in x is the restart. The tween moves about 1 unit per frame, so x must be
        // close to 0 just after it.
        if (after < before) break;
    }
    EXPECT_LT(after, before);
    EXPECT_LT(after, 5);
}

TEST_F(TweenEndTest, CallbacksMayCreateAndEndTweens) {
    auto& a = Make("a");
    auto& b = Make("b");
    // The callback captures these by reference, and third is assigned before the first tween
    // starts so that the callback finds it. Creating and ending tweens from inside a callback must
    // not upset the step that is running it.
    tween::InstanceHandle second, third;
    tween::Config first = tween::NewConfig();
    first.Property(Property::localPosition, Vec3(1, 0, 0)).OnFinish([&] {
        second = tween::To(&b, 0.1f, Property::localPosition, Vec3(5, 0, 0));
        if (third) third->End(true, true);
    });
    tween::Config longOne = tween::NewConfig();
    longOne.Property(Property::localScale, Vec3(3, 3, 3));
    third = tween::Start(&a, 10, longOne);
    tween::Start(&a, 0.1f, first);
    Step(10);
    EXPECT_TRUE(second);
    // The long tween lasts 10 s, so a scale of 3 after ten frames can come only from the
    // callback's End.
    EXPECT_EQ(a.localScale().x, 3);
    // The second tween starts partway through the first ten steps and needs six frames plus the
    // arming step, so ten more are enough.
    Step(10);
    EXPECT_EQ(b.localPosition().x, 5);
}

}  // namespace
