#pragma once
// An animator: short keyframed animations started by named triggers ("Trigger" for the
// attention animations of the game buttons). A clip moves its object away from its rest pose
// and the animator puts it back when the clip ends: position, rotation and anchored-position
// tracks are offsets added to the rest values; scale tracks multiply the rest scale.
// The rest pose is taken when a clip starts on an object at rest. On a UI element (with a
// RectTransform) x and y offsets of either kind move the anchored position.
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/effects/animation_curve.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationZ,  // degrees about z
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,              // all three axes
    AnchoredPositionX,  // needs a RectTransform on the object
    AnchoredPositionY,
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;  // over seconds from the clip's start
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    // The end of the longest track.
    float length() const;
};

// The pose a clip moves from and returns to.
struct RestPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    Vec2 anchoredPosition;
};

// The pose of a clip at a time, from a rest pose.
RestPose SampleClip(const AnimationClip& clip, const RestPose& rest, float time);

class Animator : public Behaviour {
  public:
    float speed = 1;

    // The clip a trigger starts (replacing an earlier one of that name).
    void SetClip(const std::string& trigger, AnimationClip clip);
    // Plays the trigger's clip from its start (restarting it when it runs). Unknown names log
    // a warning and change nothing.
    void SetTrigger(const std::string& trigger);

    bool isPlaying() const { return playing_ != nullptr; }
    float playTime() const { return time_; }

  protected:
    void OnFrame() override;
    void OnDisabled() override;

  private:
    RestPose Capture() const;
    void Apply(const RestPose& pose);
    void Finish();

    std::map<std::string, AnimationClip> clips_;
    const AnimationClip* playing_ = nullptr;  // points into clips_
    RestPose rest_;
    float time_ = 0;
};

}  // namespace engine
