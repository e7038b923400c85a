/*
 * Creates tweens as NT::Instance behaviours on one shared container object and ends them by id.
 * The Create overloads fill in a config and pass it to the first one, which makes the container
 * when needed, adds the instance and runs its Setup. Destroy finds instances through that same
 * container, so it reaches nothing until one exists.
 */
#include "tween/night_tween.h"

#include "engine/core/runtime.h"

engine::Handle<engine::SceneObject> NightTween::container;

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::Config& config) {
    // No target, or a target outside a runtime, gives an empty handle. Overloads that take a
    // config have already changed it by then.
    if (!target) return {};
    engine::Runtime* runtime = target->runtime();
    if (!runtime) return {};
    // The handle is tested on each call, so a container that has gone is replaced. It lives in the
    // persistent scene.
    if (!container) {
        engine::SceneObject& c = runtime->scenes().persistentScene().CreateRoot("NightTween");
        container = &c;
    }
    auto& instance = container->AddBehaviour<NT::Instance>();
    // Setup copies the config and invokes its start callbacks, so these run before the caller
    // receives the handle.
    instance.Setup(*target, duration, config);
    return &instance;
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::Property property,
                                              NT::Value finalValue) {
    NT::Config c = NT::NewConfig();
    c.Property(property, std::move(finalValue)).Ease(NT::EaseType::Linear);
    return Create(target, duration, c);
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::Property property,
                                              NT::Value finalValue, NT::EaseType easeType) {
    NT::Config c = NT::NewConfig();
    c.Property(property, std::move(finalValue)).Ease(easeType);
    return Create(target, duration, c);
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration,
                                              NT::EaseType easeType) {
    // No property is added, so this tween keeps time without writing a value.
    NT::Config c = NT::NewConfig();
    c.Ease(easeType);
    return Create(target, duration, c);
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::Property property,
                                              NT::Value finalValue, NT::Config& config) {
    // Adds to the caller's own config and leaves it changed. Reusing one config for position and
    // then localScale gives the second tween both properties.
    config.Property(property, std::move(finalValue));
    return Create(target, duration, config);
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::Property property,
                                              NT::Value finalValue, NT::EaseType easeType,
                                              NT::Config& config) {
    config.Property(property, std::move(finalValue)).Ease(easeType);
    return Create(target, duration, config);
}

NightTween::InstanceHandle NightTween::Create(Target target, float duration, NT::EaseType easeType,
                                              NT::Config& config) {
    config.Ease(easeType);
    return Create(target, duration, config);
}

void NightTween::Destroy(const std::string& p_id, bool setFinalValue, bool preventCallbacks) {
    if (!container) return;
    // Same prefix as Config::Id, so Destroy("5") ends tweens given Id("5") or Id(5) but not the
    // one numbered "5" by NewConfig.
    const std::string wanted = "C" + p_id;
    // End may start or end other tweens, so collect first.
    std::vector<InstanceHandle> matches;
    for (NT::Instance* i : container->GetBehaviours<NT::Instance>())
        if (!i->removed() && i->id() == wanted) matches.emplace_back(i);
    // Ending one match can run callbacks that do away with a later one, so each handle is tested
    // again. End itself ignores an instance already removed.
    for (auto& h : matches)
        if (h) h->End(setFinalValue, preventCallbacks);
}

void NightTween::Destroy(int p_intId, bool setFinalValue, bool preventCallbacks) {
    Destroy(std::to_string(p_intId), setFinalValue, preventCallbacks);
}
