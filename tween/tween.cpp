/*
 * Starts tweens by adding one Instance per call to a shared container object, and stops them by
 * searching that same object for a matching id. The container's handle lives in the app's
 * Container entry, which both paths read.
 */
#include "tween/tween.h"

#include "engine/core/runtime.h"

namespace tween {

namespace {
// The running app's container object, when it exists.
struct Container {
    engine::Handle<engine::SceneObject> object;
};
}  // namespace

InstanceHandle Start(engine::SceneObject* target, float seconds, Config& config) {
    if (!target) return {};
    engine::Runtime* runtime = target->runtime();
    if (!runtime) return {};
    // Bound by reference so that the assignment below fills the app's own entry; with a copy, Stop
    // would find no container and each Start would create another.
    auto& container = runtime->app().Get<Container>().object;
    if (!container) container = &runtime->scenes().persistentScene().CreateRoot("NightTween");
    auto& instance = container->AddBehaviour<Instance>();
    instance.Setup(*target, seconds, config);
    return &instance;
}

InstanceHandle To(engine::SceneObject* target, float seconds, Property property, Value end,
                  EaseType ease) {
    Config c = NewConfig();
    c.Property(property, std::move(end)).Ease(ease);
    return Start(target, seconds, c);
}

void Stop(engine::Runtime& runtime, const std::string& id, bool setFinalValue,
          bool preventCallbacks) {
    const auto& container = runtime.app().Get<Container>().object;
    if (!container) return;
    // Ids are compared in prefixed form: 7 or "7" matches an instance whose id() is "C7".
    const std::string wanted = "C" + id;
    // End may start or end other tweens, so collect first.
    std::vector<InstanceHandle> matches;
    for (Instance* i : container->GetBehaviours<Instance>())
        if (!i->removed() && i->id() == wanted) matches.emplace_back(i);
    for (auto& h : matches)
        if (h) h->End(setFinalValue, preventCallbacks);
}

void Stop(engine::Runtime& runtime, int id, bool setFinalValue, bool preventCallbacks) {
    Stop(runtime, std::to_string(id), setFinalValue, preventCallbacks);
}

}  // namespace tween
