#pragma once
// A ready-made tween set on a scene object at design time; runs when created or on Execute.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "tween/config.h"
#include "tween/tween.h"

class TweenComponent : public engine::Behaviour {
  public:
    engine::Handle<engine::SceneObject> target;
    bool playOnCreate = false;
    float duration = 1;
    tween::Config config = tween::NewConfig();

    void Execute(engine::SceneObject* optionalOverrideTarget = nullptr);
    void Stop(bool setFinalValue);
    void CopyPositionToTarget(engine::SceneObject* other);
    void CopyPositionFromTarget(engine::SceneObject* other);

    const tween::InstanceHandle& running() const { return currentInstance; }

  protected:
    void OnCreate() override;

  private:
    tween::InstanceHandle currentInstance;
};
