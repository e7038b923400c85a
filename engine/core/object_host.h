#pragma once
// What the object model asks of what lies above it. Scene objects and behaviours need their
// runtime's identity numbers, update lists, delayed calls, routines and deferred destruction,
// and a behaviour needs to know whether its object runs; both ask through these interfaces
// (the runtime and the scene object implement them), so no file of the object model includes
// the file of what holds it.
#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Clock;
class Runtime;
class SceneObject;

class ObjectHost {
  public:
    // The runtime itself, for the app's code on the objects.
    virtual Runtime& runtime() = 0;
    virtual const Clock& clock() const = 0;
    virtual int NextObjectId() = 0;
    virtual void Register(Behaviour& b) = 0;
    virtual void Unregister(Behaviour& b) = 0;
    // OnFirstFrame at the start of the next update phase.
    virtual void QueueFirstFrame(Behaviour& b) = 0;
    virtual void RequestDestroy(SceneObject& o) = 0;
    virtual void RequestDestroy(Behaviour& b) = 0;
    virtual void DestroyNow(SceneObject& o) = 0;
    virtual void AddCall(Behaviour& owner, std::string name, float delay,
                         std::function<void()> fn) = 0;
    virtual void CancelCalls(const Behaviour& owner, const std::string* name) = 0;
    virtual bool HasCall(const Behaviour& owner, const std::string& name) const = 0;
    virtual int AddRoutine(Behaviour& owner, Routine routine) = 0;
    // -1: all of the owner's.
    virtual void StopRoutines(const Behaviour& owner, int routineId) = 0;

  protected:
    ~ObjectHost() = default;
};

// The object a behaviour is on, as the behaviour sees it.
class BehaviourSite {
  public:
    // The object's tree is complete (a template copy or a scene's build has finished).
    virtual bool born() const = 0;
    // Active in the hierarchy, and neither it nor an ancestor is waiting for destruction.
    virtual bool running() const = 0;

  protected:
    ~BehaviourSite() = default;
};

}  // namespace engine
