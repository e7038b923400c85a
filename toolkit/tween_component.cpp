/*
 * Starts the configured tween on the target or on an override, and keeps the latest instance so
 * that Execute and Stop can end it.
 */
#include "toolkit/tween_component.h"

void TweenComponent::OnCreate() {
    if (playOnCreate) Execute();
}

void TweenComponent::Execute(engine::SceneObject* optionalOverrideTarget) {
    engine::SceneObject* t = optionalOverrideTarget ? optionalOverrideTarget : target.get();
    // Ends a tween still running from an earlier call, without setting its final value, before its
    // handle is replaced.
    if (currentInstance && !currentInstance->removed()) currentInstance->End(false, false);
    tween::Config fresh = tween::NewConfig();
    // Only the stored part of config reaches the new tween.
    fresh.stored = config.stored;
    // The designer's id keeps working with tween::Stop.
    fresh.Id(config.stored.id);
    currentInstance = tween::Start(t, duration, fresh);
}

void TweenComponent::Stop(bool setFinalValue) {
    if (currentInstance && !currentInstance->removed()) currentInstance->End(setFinalValue, false);
}

void TweenComponent::CopyPositionToTarget(engine::SceneObject* other) {
    if (other) other->SetPosition(object().position());
}

void TweenComponent::CopyPositionFromTarget(engine::SceneObject* other) {
    if (other) object().SetPosition(other->position());
}
