#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// Active in the hierarchy and neither it nor an ancestor is waiting for destruction.
bool ObjectRunning(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (!p->activeSelf() || p->destroyRequested()) return false;
    return true;
}

}  // namespace

Behaviour::~Behaviour() {
    // Normally already unregistered by the runtime; this covers plain tear-down.
    if (registryIndex_ >= 0 && object_) object_->runtime()->Unregister(*this);
}

Runtime& Behaviour::runtime() const {
    return *object_->runtime();
}

const Clock& Behaviour::clock() const {
    return runtime().clock();
}

bool Behaviour::live() const {
    return enabled_ && created_ && !destroyRequested_ && !destroyed_ && object_ &&
           ObjectRunning(*object_);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled)
        RunEnableHooks();
    else
        RunDisableHook();
}

void Behaviour::RunEnableHooks() {
    if (!object_ || !object_->born() || destroyRequested_ || destroyed_) return;
    if (!ObjectRunning(*object_)) return;
    if (!created_) {
        created_ = true;
        OnCreate();
    }
    // OnCreate may have disabled, deactivated or destroyed it.
    if (!enabledHookRan_ && live()) {
        enabledHookRan_ = true;
        if (!started_) runtime().QueueFirstFrame(*this);
        OnEnabled();
    }
}

void Behaviour::RunDisableHook() {
    if (!enabledHookRan_) return;
    enabledHookRan_ = false;
    OnDisabled();
}

void Behaviour::RunDestroyHooks() {
    if (destroyed_) return;
    destroyed_ = true;
    if (enabledHookRan_) {
        enabledHookRan_ = false;
        OnDisabled();
    }
    if (created_) OnDestroyed();
}

void Behaviour::CallAfter(std::string name, float delaySeconds, std::function<void()> fn) {
    if (!object_ || destroyed_) return;
    runtime().AddCall(*this, std::move(name), delaySeconds, std::move(fn));
}

void Behaviour::CancelCall(const std::string& name) {
    if (object_) runtime().CancelCalls(*this, &name);
}

void Behaviour::CancelAllCalls() {
    if (object_) runtime().CancelCalls(*this, nullptr);
}

bool Behaviour::IsCallPending(const std::string& name) const {
    return object_ && runtime().HasCall(*this, name);
}

int Behaviour::StartRoutine(Routine routine) {
    if (!object_ || destroyed_) {
        LogWarning("StartRoutine: the behaviour is not on a live object");
        return 0;
    }
    return runtime().AddRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(int routineId) {
    if (object_ && routineId > 0) runtime().StopRoutines(*this, routineId);
}

void Behaviour::StopAllRoutines() {
    if (object_) runtime().StopRoutines(*this, -1);
}

void Destroy(SceneObject& object) {
    object.runtime()->RequestDestroy(object);
}

void Destroy(Behaviour& behaviour) {
    if (behaviour.alive()) behaviour.runtime().RequestDestroy(behaviour);
}

void DestroyNow(SceneObject& object) {
    object.runtime()->DestroyNow(object);
}

}  // namespace engine
