/*
 * Runs a behaviour's lifecycle hooks and passes its delayed calls, routines and destruction
 * requests to its ObjectHost. Enabling leads to RunEnableHooks, which acts only while the site is
 * born and running; disabling leads to RunDisableHook. The flags these methods share pair each
 * OnDisabled with an earlier OnEnabled, and they change before the hook is called, so a hook may
 * call back in.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"

namespace engine {

Behaviour::~Behaviour() {
    // Normally already unregistered by the runtime; this covers plain tear-down.
    if (registryIndex_ >= 0 && host_) host_->Unregister(*this);
}

bool Behaviour::live() const {
    return enabled_ && created_ && !destroyRequested_ && !destroyed_ && site_ && site_->running();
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
    if (!site_ || !site_->born() || destroyRequested_ || destroyed_) return;
    if (!site_->running()) return;
    if (!created_) {
        // Set before the call: if OnCreate disables and re-enables the behaviour, the nested run
        // does OnEnabled and this one then skips it.
        created_ = true;
        OnCreate();
    }
    // OnCreate may have disabled, deactivated or destroyed it.
    if (!enabledHookRan_ && live()) {
        enabledHookRan_ = true;
        if (!started_) host_->QueueFirstFrame(*this);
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
    // Set first, so that CallAfter and StartRoutine refuse new work from the hooks below.
    destroyed_ = true;
    if (enabledHookRan_) {
        enabledHookRan_ = false;
        OnDisabled();
    }
    if (created_) OnDestroyed();
}

void Behaviour::CallAfter(std::string name, float delaySeconds, std::function<void()> fn) {
    if (!host_ || destroyed_) return;
    host_->AddCall(*this, std::move(name), delaySeconds, std::move(fn));
}

void Behaviour::CancelCall(const std::string& name) {
    if (host_) host_->CancelCalls(*this, &name);
}

void Behaviour::CancelAllCalls() {
    if (host_) host_->CancelCalls(*this, nullptr);
}

bool Behaviour::IsCallPending(const std::string& name) const {
    return host_ && host_->HasCall(*this, name);
}

int Behaviour::StartRoutine(Routine routine) {
    if (!host_ || destroyed_) {
        LogWarning("StartRoutine: the behaviour is not on a live object");
        return 0;
    }
    return host_->AddRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(int routineId) {
    // The host reads -1 as all routines, so only positive ids pass; the 0 of a refused
    // StartRoutine does nothing.
    if (host_ && routineId > 0) host_->StopRoutines(*this, routineId);
}

void Behaviour::StopAllRoutines() {
    if (host_) host_->StopRoutines(*this, -1);
}

void Destroy(Behaviour& behaviour) {
    if (behaviour.alive() && behaviour.host_) behaviour.host_->RequestDestroy(behaviour);
}

}  // namespace engine
