#pragma once
// Behaviours: the app's code on scene objects, called by the engine through hooks.
//
// Hook order for one behaviour: OnCreate (once, when its object is first born and active),
// OnEnabled, then OnFirstFrame before its first OnFrame, then every frame OnFrame and
// OnLateFrame (and OnFixedStep per fixed step), OnDisabled when disabled or deactivated,
// OnDestroyed once when it or its object is destroyed (also when its scene unloads).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object_host.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Runtime;
class Clock;

class Behaviour : public Tracked {
  public:
    Behaviour() = default;
    ~Behaviour() override;

    SceneObject& object() const { return *object_; }
    Runtime& runtime() const { return host_->runtime(); }
    const Clock& clock() const { return host_->clock(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, created and not being destroyed.
    bool live() const;

    // Calls of this behaviour's own operation by name after a delay in game time.
    void CallAfter(std::string name, float delaySeconds, std::function<void()> fn);
    void CancelCall(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;

    // Routines; see routine.h. Returns an id usable with StopRoutine.
    int StartRoutine(Routine routine);
    void StopRoutine(int routineId);
    void StopAllRoutines();

  protected:
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroyed() {}

  private:
    friend class SceneObject;
    friend class Runtime;
    friend void Destroy(Behaviour& behaviour);

    // OnCreate if it has not run, then OnEnabled if due; only on a born object active in the
    // hierarchy.
    void RunEnableHooks();
    void RunDisableHook();
    // OnDisabled if due, then OnDestroyed (only after OnCreate); each at most once.
    void RunDestroyHooks();

    SceneObject* object_ = nullptr;
    // The same object as the behaviour sees it, and the runtime running it; set with object_.
    BehaviourSite* site_ = nullptr;
    ObjectHost* host_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;         // OnCreate has run
    bool started_ = false;         // OnFirstFrame has run
    bool enabledHookRan_ = false;  // between OnEnabled and OnDisabled
    bool destroyRequested_ = false;
    bool destroyed_ = false;  // OnDestroyed has run
    int registryIndex_ = -1;  // slot in the runtime's update list
};

// Requests destruction at the end of the frame (an object's is in scene_object.h).
void Destroy(Behaviour& behaviour);

}  // namespace engine
