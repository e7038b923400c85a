/*
 * Plays three curves at one shared time, each relative to a rest pose taken at the trigger. A
 * matching SetTrigger starts the play, OnFrame advances it, and the rest pose returns when the
 * longest curve ends or the object is disabled.
 */
#include "packs/trigger_animator.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/scene_object.h"

float TriggerAnimator::length() const {
    return std::max({scale.endTime(), angle.endTime(), offsetY.endTime()});
}

void TriggerAnimator::SetTrigger(const std::string& name) {
    if (name != triggerName) return;
    ++timesTriggered_;
    // A trigger during play restarts the time but keeps the first rest pose; reading it again
    // would make a half-animated pose the new rest.
    if (!playing_) {
        restScale_ = object().localScale();
        restPosition_ = object().localPosition();
        restRotation_ = object().localRotation();
    }
    playing_ = true;
    time_ = 0;
    Apply(0);
}

void TriggerAnimator::OnFrame() {
    if (!playing_) return;
    time_ += clock().deltaTime();
    if (time_ >= length()) {
        Stop();
        return;
    }
    Apply(time_);
}

void TriggerAnimator::Apply(float t) {
    const float s = scale.empty() ? 1 : scale.Evaluate(t);
    const float a = angle.empty() ? 0 : angle.Evaluate(t);
    const float dy = offsetY.empty() ? 0 : offsetY.Evaluate(t);
    object().SetLocalScale(restScale_ * s);
    object().SetLocalRotation(restRotation_ * engine::Quat::FromEuler({0, 0, a}));
    object().SetLocalPosition(restPosition_ + engine::Vec3(0, dy, 0));
}

void TriggerAnimator::Stop() {
    if (!playing_) return;
    playing_ = false;
    object().SetLocalScale(restScale_);
    object().SetLocalRotation(restRotation_);
    object().SetLocalPosition(restPosition_);
}
