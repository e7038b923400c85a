/*
 * Searches a tree for an object that passes the caller's test, and turns an object into the world
 * point at its middle.
 */
#include "shell/hand_targets.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

std::optional<engine::Vec3> CentreOf(const engine::SceneObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    if (const auto* rect = object->GetBehaviour<engine::RectTransform>()) {
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        // Halfway between opposite corners, so the pivot's place does not matter.
        return (c[0] + c[2]) * 0.5f;
    }
    return object->position();
}

engine::SceneObject* FindFirst(engine::SceneObject& root,
                               const std::function<bool(const engine::SceneObject&)>& match) {
    // An inactive object ends its whole branch, before `match` is asked.
    if (!root.activeSelf()) return nullptr;
    if (match(root)) return &root;
    for (const auto& child : root.children())
        if (engine::SceneObject* found = FindFirst(*child, match)) return found;
    return nullptr;
}
