/*
 * Declares a factory with static members only, so callers share one container and need no
 * NightTween object. Create hands back a handle to the new instance, and Destroy ends instances by
 * the id set on their config.
 */
#pragma once
// The tween factory: creates running tweens on the one container object "NightTween" and ends
// them by id.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "tween/nt.h"
#include "tween/nt_instance.h"

class NightTween {
  public:
    using InstanceHandle = engine::Handle<NT::Instance>;
    using Target = engine::SceneObject*;

    // Returns an empty handle when the target is null or has no runtime. The config is copied into
    // the tween.
    static InstanceHandle Create(Target target, float duration, NT::Config& config);
    static InstanceHandle Create(Target target, float duration, NT::Property property,
                                 NT::Value finalValue);
    static InstanceHandle Create(Target target, float duration, NT::Property property,
                                 NT::Value finalValue, NT::EaseType easeType);
    static InstanceHandle Create(Target target, float duration, NT::EaseType easeType);
    // The overloads taking both values and a config write those values into the caller's config.
    static InstanceHandle Create(Target target, float duration, NT::Property property,
                                 NT::Value finalValue, NT::Config& config);
    static InstanceHandle Create(Target target, float duration, NT::Property property,
                                 NT::Value finalValue, NT::EaseType easeType, NT::Config& config);
    static InstanceHandle Create(Target target, float duration, NT::EaseType easeType,
                                 NT::Config& config);

    // Ends each live match. setFinalValue first writes the end values; preventCallbacks holds back
    // the finish callbacks.
    static void Destroy(const std::string& p_id, bool setFinalValue, bool preventCallbacks);
    static void Destroy(int p_intId, bool setFinalValue, bool preventCallbacks);

    // The container, when it exists.
    static engine::Handle<engine::SceneObject> container;
};
