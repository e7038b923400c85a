/*
 * Runs an Animator inside a live Runtime, in quarter-second frames, and checks the pose it writes
 * to its object. Setting a trigger starts the clip registered under that name, and each frame then
 * lays the sampled curves over the rest pose: positions and angles are added, scale is multiplied.
 * When the clip ends or the behaviour is disabled, the rest pose has to come back exactly. The
 * frame step and the one-second clips are chosen together, so four frames play one clip.
 */
#include "engine/ui/effects/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A one-second wiggle: up 100 and back, grow to 1.5× and back, turn 20° and back.
AnimationClip Attention() {
    AnimationClip clip;
    clip.tracks.push_back({AnimatedProperty::PositionY,
                           AnimationCurve({{0, 0, 0, 0}, {0.5f, 100, 0, 0}, {1, 0, 0, 0}})});
    clip.tracks.push_back({AnimatedProperty::Scale,
                           AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}})});
    // This curve has no key back to zero and reads 20 at one second, so the identity rotation
    // expected after the clip comes from restoring the rest pose, not from the curve.
    clip.tracks.push_back({AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 20)});
    return clip;
}

// Members initialise in declaration order: the runtime must come first because object and animator
// are references into it.
struct Stage {
    Runtime runtime;
    SceneObject& object = runtime.scenes().activeScene().CreateRoot("button");
    Animator& animator = object.AddBehaviour<Animator>();

    Stage() {
        // A rest pose away from zero and one tells offsets from absolute values: a curve value of
        // 100 gives y = 120, and a factor of 1.5 gives scale 3.
        object.SetLocalPosition({10, 20, 0});
        object.SetLocalScale({2, 2, 1});
        animator.SetClip("Trigger", Attention());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(0.25);
    }
};

TEST(Animator, TriggerPlaysTheClipAroundTheRestPoseAndReturns) {
    Stage s;
    EXPECT_FLOAT_EQ(Attention().length(), 1);
    s.animator.SetTrigger("Trigger");
    // Playing is reported at once, before a frame has run.
    EXPECT_TRUE(s.animator.isPlaying());
    s.Frames(2);  // half-way: the peak of every key
    EXPECT_NEAR(s.object.localPosition().y, 120, 1e-3f);
    EXPECT_NEAR(s.object.localPosition().x, 10, 1e-3f);
    EXPECT_NEAR(s.object.localScale().x, 3, 1e-4f);
    EXPECT_NEAR(s.object.localScale().z, 1.5f, 1e-4f);
    EXPECT_NEAR(s.object.localEulerAngles().z, 10, 1e-2f);
    s.Frames(2);
    EXPECT_FALSE(s.animator.isPlaying());
    // Exact comparison, unlike the checks above: the end pose is the stored one, not a sum that
    // may carry rounding.
    EXPECT_EQ(s.object.localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(s.object.localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(s.object.localRotation(), Quat::Identity());
}

TEST(Animator, RetriggeringRestartsFromTheOriginalRest) {
    Stage s;
    s.animator.SetTrigger("Trigger");
    s.Frames(1);
    s.animator.SetTrigger("Trigger");  // mid-animation: the rest pose is not re-taken
    EXPECT_FLOAT_EQ(s.animator.playTime(), 0);
    // A full second counted from the second trigger. Had that trigger taken the moved pose as
    // rest, y would settle above 20.
    s.Frames(4);
    EXPECT_FALSE(s.animator.isPlaying());
    EXPECT_EQ(s.object.localPosition(), (Vec3{10, 20, 0}));
}

TEST(Animator, UnknownTriggerWarnsAndDoesNothing) {
    Stage s;
    // The capture must exist before the trigger is set, or the warning would be missed.
    LogCapture log;
    s.animator.SetTrigger("Jump");
    EXPECT_FALSE(s.animator.isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Jump"));
}

TEST(Animator, DisablingMidClipRestoresTheRestPose) {
    Stage s;
    s.animator.SetTrigger("Trigger");
    s.Frames(1);
    // Proves that the clip has moved the object; otherwise the restore check below would pass
    // without anything to restore.
    ASSERT_NE(s.object.localPosition().y, 20);
    s.animator.SetEnabled(false);
    EXPECT_FALSE(s.animator.isPlaying());
    EXPECT_EQ(s.object.localPosition(), (Vec3{10, 20, 0}));
}

TEST(Animator, MovesTheAnchoredPositionOfUiElements) {
    Runtime runtime;
    SceneObject& o = runtime.scenes().activeScene().CreateRoot("mode");
    RectTransform& rect = o.AddBehaviour<RectTransform>();
    rect.SetAnchoredPosition({40, 0});
    Animator& a = o.AddBehaviour<Animator>();
    AnimationClip clip;
    clip.tracks.push_back(
        {AnimatedProperty::AnchoredPositionX, AnimationCurve::Linear(0, 0, 1, 80)});
    a.SetClip("Trigger", clip);
    a.SetTrigger("Trigger");
    runtime.RunFrame(0.25);
    // A quarter of the way to 80 is 20, added to the resting 40.
    EXPECT_NEAR(rect.anchoredPosition().x, 60, 1e-3f);
    for (int i = 0; i < 4; ++i) runtime.RunFrame(0.25);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{40, 0}));
}

}  // namespace
}  // namespace engine
