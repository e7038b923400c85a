#pragma once
// Delivery of pointer events to handler behaviours: only behaviours that are active and enabled
// take events, and a handler may destroy objects or add behaviours while it runs.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace engine {

template <class... H>
bool HasHandler(const SceneObject& object) {
    for (const auto& b : object.behaviours())
        if (b->live() && ((dynamic_cast<H*>(b.get()) != nullptr) || ...)) return true;
    return false;
}

// The object itself or its nearest ancestor with a handler of one of the kinds.
template <class... H>
Handle<SceneObject> NearestHandler(const Handle<SceneObject>& from) {
    for (SceneObject* o = from.get(); o; o = o->parent())
        if (HasHandler<H...>(*o)) return Handle<SceneObject>(o);
    return {};
}

// Calls fn on every handler of kind H on the target; returns whether any ran.
template <class H, class Fn>
bool SendToHandlers(const Handle<SceneObject>& target, Fn&& fn) {
    if (!target) return false;
    std::vector<Handle<Behaviour>> snapshot;
    for (const auto& b : target->behaviours()) snapshot.emplace_back(b.get());
    bool any = false;
    for (const Handle<Behaviour>& b : snapshot) {
        Behaviour* behaviour = b.get();
        if (!behaviour || !behaviour->live()) continue;
        if (H* h = dynamic_cast<H*>(behaviour)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

}  // namespace engine
