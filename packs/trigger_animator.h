#pragma once
// A small animation controller for UI elements: a trigger parameter (named "Trigger" by
// default) starts a one-shot animation of the object's scale, z rotation and vertical offset,
// each an animation curve over the same time; afterwards the object is back at its rest pose.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/effects/animation_curve.h"

class TriggerAnimator : public engine::Behaviour {
public:
    std::string triggerName = "Trigger";
    engine::AnimationCurve scale;    // factor on the rest scale; empty: 1
    engine::AnimationCurve angle;    // degrees about z added to the rest rotation; empty: 0
    engine::AnimationCurve offsetY;  // layout units added to the rest position; empty: 0

    // Starts the animation from its beginning when name is the trigger's name.
    void SetTrigger(const std::string& name);
    bool playing() const { return playing_; }
    int timesTriggered() const { return timesTriggered_; }
    // The longest of the three curves.
    float length() const;

protected:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

private:
    void Apply(float t);
    void Stop();

    bool playing_ = false;
    float time_ = 0;
    int timesTriggered_ = 0;
    engine::Vec3 restScale_{1, 1, 1};
    engine::Vec3 restPosition_;
    engine::Quat restRotation_;
};
