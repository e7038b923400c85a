/*
 * Plays keyframed clips on one scene object. A trigger picks a clip and, if nothing is running,
 * records the object's current pose as rest; each frame then advances the play time, samples the
 * clip against that rest pose and writes the result to the object. Poses are computed from the
 * rest pose, not from the previous frame, so errors do not build up and ending a clip only has to
 * write the rest pose back.
 */
#include "engine/ui/effects/animator.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ambient_motion.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float AnimationClip::length() const {
    float end = 0;
    for (const AnimationTrack& t : tracks) end = std::max(end, t.curve.endTime());
    return end;
}

RestPose SampleClip(const AnimationClip& clip, const RestPose& rest, float time) {
    RestPose p = rest;
    float turn = 0;
    for (const AnimationTrack& t : clip.tracks) {
        const float v = t.curve.Evaluate(time);
        switch (t.property) {
            case AnimatedProperty::PositionX:
                p.position.x += v;
                break;
            case AnimatedProperty::PositionY:
                p.position.y += v;
                break;
            case AnimatedProperty::PositionZ:
                p.position.z += v;
                break;
            case AnimatedProperty::RotationZ:
                turn += v;
                break;
            case AnimatedProperty::ScaleX:
                p.scale.x *= v;
                break;
            case AnimatedProperty::ScaleY:
                p.scale.y *= v;
                break;
            case AnimatedProperty::ScaleZ:
                p.scale.z *= v;
                break;
            case AnimatedProperty::Scale:
                p.scale = p.scale * v;
                break;
            case AnimatedProperty::AnchoredPositionX:
                p.anchoredPosition.x += v;
                break;
            case AnimatedProperty::AnchoredPositionY:
                p.anchoredPosition.y += v;
                break;
        }
    }
    // Turns from several tracks are summed in degrees and applied once on top of the rest
    // rotation: 30 and 15 give a single turn of 45.
    if (turn != 0) p.rotation = rest.rotation * Quat::FromEuler({0, 0, turn});
    return p;
}

void Animator::SetClip(const std::string& trigger, AnimationClip clip) {
    // playing_ points at the map's own entry, which is about to be overwritten, so a clip running
    // from it is ended first and the object returns to rest.
    if (playing_ == &clips_[trigger]) Finish();
    clips_[trigger] = std::move(clip);
}

void Animator::SetTrigger(const std::string& trigger) {
    auto it = clips_.find(trigger);
    if (it == clips_.end()) {
        LogWarning("Animator on '" + object().name() + "': no clip for trigger '" + trigger + "'");
        return;
    }
    // Captured only when idle. During a clip the object is displaced, and taking that pose as rest
    // would leave it displaced for good.
    if (!playing_) rest_ = Capture();
    playing_ = &it->second;
    time_ = 0;
    Apply(SampleClip(*playing_, rest_, 0));
}

void Animator::OnFrame() {
    if (!playing_) return;
    // Ambient animations slow to a rest with the runtime's ambient rate.
    const float rate = object().GetBehaviourInParent<AmbientMotion>() ? runtime().ambientRate() : 1;
    time_ += clock().deltaTime() * speed * rate;
    // A clip may hold still for a while (a pause between two moves) and still be playing.
    if (rate > 0) runtime().RequestNextFrame();
    if (time_ >= playing_->length())
        Finish();
    else
        Apply(SampleClip(*playing_, rest_, time_));
}

// A hidden animator does not leave its object half-way.
void Animator::OnDisabled() {
    if (playing_) Finish();
}

void Animator::Finish() {
    playing_ = nullptr;
    time_ = 0;
    Apply(rest_);
}

RestPose Animator::Capture() const {
    RestPose p;
    p.position = object().localPosition();
    p.rotation = object().localRotation();
    p.scale = object().localScale();
    if (const auto* rect = object().GetBehaviour<RectTransform>())
        p.anchoredPosition = rect->anchoredPosition();
    return p;
}

// On a rectangle, a rest anchored x of 10 with an AnchoredPositionX track at 3 and a PositionX
// track at 5 gives 10 + 3 + 5 = 18. When Finish passes rest_ itself, the position difference is
// zero and the rest anchored position is restored.
void Animator::Apply(const RestPose& pose) {
    SceneObject& o = object();
    if (auto* rect = o.GetBehaviour<RectTransform>()) {
        // The rectangle owns x and y, so position offsets move its anchored position.
        rect->SetAnchoredPosition(pose.anchoredPosition + (pose.position - rest_.position).xy());
        Vec3 local = o.localPosition();
        local.z = pose.position.z;
        o.SetLocalPosition(local);
    } else {
        o.SetLocalPosition(pose.position);
    }
    o.SetLocalRotation(pose.rotation);
    o.SetLocalScale(pose.scale);
}

}  // namespace engine
