/*
 * Runs one tween from Setup until it is removed. Setup copies the configuration, picks the clock
 * and step, and records start and end values; ProcessFrame then waits out the delay, blends each
 * property and counts passes. The tween leaves by its last pass, by End or by losing its target,
 * and all three go through Remove. The removed_ flag stops later steps and repeated End calls.
 */
#include "tween/instance.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tween/tween_properties.h"

namespace tween {

float Instance::Now() const {
    return useTimescaleInd ? clock().realtimeSinceStartup() : clock().time();
}

// The start callback runs in here, before any delay has passed and after the start values are
// read, so its changes to the target do not alter them.
void Instance::Setup(engine::SceneObject& target, float seconds, const Config& config) {
    targetObject = &target;
    duration = seconds;
    parameters = config.stored;
    std::vector<Value> ends =
        parameters.propertyValue ? *parameters.propertyValue : std::vector<Value>{};
    const auto& props = parameters.property ? *parameters.property : std::vector<Property>{};
    // The tween heads for where the copied object is now, not where it goes later.
    for (std::size_t i = 0; i < props.size() && i < ends.size(); ++i) {
        if (props[i] != Property::copyTargetValue) continue;
        auto* other = std::get_if<engine::Handle<engine::SceneObject>>(&ends[i]);
        // With no live object to copy, the end value is the target's own current position.
        ends[i] = (other && *other) ? Value((*other)->position()) : Value(target.position());
    }
    switch (parameters.updateMode) {
        case UpdateType::EveryFrame:
            useEveryFrame = true;
            break;
        case UpdateType::LateFrame:
            useLateFrame = true;
            break;
        case UpdateType::FixedStep:
            useFixedStep = true;
            break;
        case UpdateType::UnscaledFrame:
            useTimescaleInd = true;
            break;
    }
    // Must follow the switch above, since useTimescaleInd decides which clock Now reads.
    born = Now();
    started = born + parameters.delay;
    endValue = std::move(ends);
    startingValue.clear();
    startingValue.reserve(props.size());
    for (Property p : props) startingValue.push_back(GetPropertyValue(target, p));
    if (parameters.startCallback) parameters.startCallback->Invoke();
}

void Instance::ProcessFrame() {
    if (removed_) return;
    // Its delay, or a property that does not show (a volume), changes nothing on screen.
    runtime().RequestNextFrame();
    if (!targetObject) {
        Remove();
        return;
    }
    const float now = Now();
    if (!pastDelay) {
        // The step that notices the delay is over writes nothing, even with a delay of 0. Born at
        // 10 with delay 2, a step at 12.05 only sets the flag and the next one blends.
        if (now - born >= parameters.delay) pastDelay = true;
        return;
    }
    // A duration of 0 or less keeps lerp at 1, so each step past the delay completes a pass.
    float lerp = 1;
    if (duration > 0) {
        lerp = (now - started) / duration;
        if (lerp > 1) lerp = 1;
    }
    const float eased = tween::Ease(parameters.easeType, lerp);
    for (std::size_t i = 0; i < startingValue.size(); ++i) SetValue(i, eased);
    if (lerp >= 1) {
        ++loopsComplete;
        if (parameters.loops < loopsComplete) {
            // The local copy keeps the list alive through removal. Remove comes first, so a finish
            // callback that calls End on this tween returns at once.
            auto finish = parameters.finishCallback;
            Remove();
            if (finish) finish->Invoke();
            return;
        }
        // Advancing by the duration rather than to now carries the surplus time over: a pass of 1
        // s started at 5 and seen done at 6.25 restarts at 6. One step completes at most one pass.
        started += duration;
        // Swapping the ends makes the next pass run backwards with the same easing curve.
        if (parameters.loopType == LoopType::Yoyo) std::swap(startingValue, endValue);
        if (parameters.endCycleCallback) parameters.endCycleCallback->Invoke();
    }
    if (parameters.updateCallback) parameters.updateCallback->Invoke();
}

void Instance::SetValue(std::size_t index, float eased) {
    engine::SceneObject* target = targetObject.get();
    // Checked per value, as the target can disappear between writes and the arrays are indexed in
    // parallel.
    if (!target || !parameters.property || index >= parameters.property->size() ||
        index >= endValue.size())
        return;
    SetPropertyValue(*target, (*parameters.property)[index], startingValue[index], endValue[index],
                     eased);
}

// The final value is the end of the current pass, which under Yoyo may be the original start. A
// target that is gone is skipped by SetValue.
void Instance::End(bool setFinalValue, bool preventCallbacks) {
    if (removed_) return;
    if (setFinalValue) {
        const float eased = tween::Ease(parameters.easeType, 1);
        for (std::size_t i = 0; i < startingValue.size(); ++i) SetValue(i, eased);
    }
    auto finish = parameters.finishCallback;
    Remove();
    if (!preventCallbacks && finish) finish->Invoke();
}

void Instance::Remove() {
    // Set before the destroy request, so the instance counts as removed from here on.
    removed_ = true;
    engine::Destroy(*this);
}

}  // namespace tween
