#pragma once
// Starting and stopping tweens. Every running tween is a behaviour on one container object,
// "NightTween", in the persistent scene.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "tween/config.h"
#include "tween/instance.h"

namespace tween {

using InstanceHandle = engine::Handle<Instance>;

// Runs `config` on `target` for `seconds`; empty when there is no target or runtime.
InstanceHandle Start(engine::SceneObject* target, float seconds, Config& config);
// One property from where it is now to `end`, with a fresh configuration.
InstanceHandle To(engine::SceneObject* target, float seconds, Property property, Value end,
                  EaseType ease = EaseType::Linear);

// Ends every running tween whose configuration was given this id.
// Ends the running app's tweens of that id.
void Stop(engine::Runtime& runtime, const std::string& id, bool setFinalValue,
          bool preventCallbacks);
void Stop(engine::Runtime& runtime, int id, bool setFinalValue, bool preventCallbacks);

}  // namespace tween
