/*
 * Carries one NT tween from Setup to removal. Setup copies the record, chooses the clock and step
 * flag, and fixes the start and end values that ProcessFrame blends between. A pass that ends
 * either starts another or removes the instance, and End can stop it sooner. Callbacks run in the
 * middle of these methods, so state is updated before they are invoked.
 */
#include "tween/nt_instance.h"

#include "engine/core/clock.h"
#include "engine/core/scene_object.h"
#include "tween/tween_properties.h"

namespace NT {

float Instance::Now() const {
    return useTimescaleInd ? clock().realtimeSinceStartup() : clock().time();
}

// Start values are read before the start callback runs, and that callback does not wait for the
// delay.
void Instance::Setup(engine::SceneObject& target, float duration, const Config& config) {
    _targetObject = &target;
    _duration = duration;
    _parameters = config.stored;
    std::vector<Value> ends =
        _parameters.propertyValue ? *_parameters.propertyValue : std::vector<Value>{};
    const auto& props = _parameters.property ? *_parameters.property : std::vector<Property>{};
    // The tween heads for where the copied object is now, not where it goes later.
    for (std::size_t i = 0; i < props.size() && i < ends.size(); ++i) {
        // Other properties keep the configured end value; this one has its object handle replaced
        // by a position, once.
        if (props[i] != Property::copyTargetValue) continue;
        auto* other = std::get_if<engine::Handle<engine::SceneObject>>(&ends[i]);
        ends[i] = (other && *other) ? Value((*other)->position()) : Value(target.position());
    }
    switch (_parameters.updateMode) {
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
    // Read after the switch, because the unscaled mode changes which clock Now uses.
    _born = Now();
    _started = _born + _parameters.delay;
    endValue = std::move(ends);
    startingValue.clear();
    startingValue.reserve(props.size());
    for (Property p : props) startingValue.push_back(GetPropertyValue(target, p));
    if (_parameters.startCallback) _parameters.startCallback->Invoke();
}

void Instance::ProcessFrame() {
    if (removed_) return;
    if (!_targetObject) {
        Remove();
        return;
    }
    const float now = Now();
    if (!pastDelay) {
        // This step only ends the wait; blending begins on the next one. Time still counts from
        // _started, so with delay 1 and steps at 1.1 and 1.2 the first blend is at 0.2 s.
        if (now - _born >= _parameters.delay) pastDelay = true;
        return;
    }
    float lerp = 1;
    if (_duration > 0) {
        lerp = (now - _started) / _duration;
        // A late step lands exactly on the end value and not beyond it.
        if (lerp > 1) lerp = 1;
    }
    const float eased = NT::Ease(_parameters.easeType, lerp);
    for (std::size_t i = 0; i < startingValue.size(); ++i) SetValue(i, eased);
    if (lerp >= 1) {
        ++_loopsComplete;
        // The count is raised first: with loops at 1, the first pass gives 1 < 1 and goes on, the
        // second gives 1 < 2 and finishes. The finishing step skips the end-cycle and update
        // callbacks.
        if (_parameters.loops < _loopsComplete) {
            auto finish = _parameters.finishCallback;
            Remove();
            if (finish) finish->Invoke();
            return;
        }
        // Keeps passes on a fixed beat. After a long stall, the missed passes complete one per
        // step until _started catches up.
        _started += _duration;
        // Both arrays trade places, so SetValue needs no notion of direction.
        if (_parameters.loopType == LoopType::Yoyo) std::swap(startingValue, endValue);
        if (_parameters.endCycleCallback) _parameters.endCycleCallback->Invoke();
    }
    if (_parameters.updateCallback) _parameters.updateCallback->Invoke();
}

void Instance::SetValue(std::size_t index, float eased) {
    engine::SceneObject* target = _targetObject.get();
    // Covers a target lost during the loop and an index without an end value; that write is then
    // skipped.
    if (!target || !_parameters.property || index >= _parameters.property->size() ||
        index >= endValue.size())
        return;
    SetPropertyValue(*target, (*_parameters.property)[index], startingValue[index], endValue[index],
                     eased);
}

void Instance::End(bool setFinalValue, bool preventCallbacks) {
    if (removed_) return;
    if (setFinalValue) {
        // Goes through the curve, as a finished pass does, rather than assuming a factor of 1.
        const float eased = NT::Ease(_parameters.easeType, 1);
        for (std::size_t i = 0; i < startingValue.size(); ++i) SetValue(i, eased);
    }
    // Taken before Remove so that the callbacks outlive whatever happens to this instance.
    auto finish = _parameters.finishCallback;
    Remove();
    if (!preventCallbacks && finish) finish->Invoke();
}

void Instance::Remove() {
    // ProcessFrame and End test this flag first, so either is harmless to call again after
    // removal.
    removed_ = true;
    engine::Destroy(*this);
}

}  // namespace NT
