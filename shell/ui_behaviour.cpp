/*
 * Caches the object's own rectangle in a handle but looks up the parent's at each call, so a new
 * parent is noticed.
 */
#include "shell/ui_behaviour.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* UIBehaviour::elementRect() {
    if (!elementRect_) elementRect_ = object().GetBehaviour<engine::RectTransform>();
    return elementRect_.get();
}

engine::RectTransform* UIBehaviour::parentElementRect() {
    engine::SceneObject* parent = object().parent();
    return parent ? parent->GetBehaviour<engine::RectTransform>() : nullptr;
}
