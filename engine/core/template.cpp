#include "engine/core/template.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

SceneObject& Template::Build(Scene& scene, SceneObject* parent) const {
    // Unborn while the builder sets the design-time values: no hooks run yet.
    auto made = std::make_unique<SceneObject>(SceneObject::Key{}, scene.home(), name_, false);
    SceneObject& root = *made;
    if (parent) {
        root.parent_ = parent;
        parent->children_.push_back(std::move(made));
    } else {
        scene.roots_.push_back(std::move(made));
    }
    if (build_) build_(root);
    root.SetName(name_);
    return root;
}

// Born and awakened at once, unless it sits inside a tree that is itself still being built;
// that tree's completion awakens it.
void Template::Complete(SceneObject& root, Scene& scene, SceneObject* parent) {
    if (scene.building_ || (parent && !parent->born_)) return;
    root.MarkBorn();
    root.Awaken();
}

namespace {

Scene* TargetScene(SceneObject* parent) {
    if (parent) return parent->scene();
    if (Runtime* rt = Runtime::Current()) return &rt->scenes().activeScene();
    return nullptr;
}

}  // namespace

SceneObject& Template::Instantiate(SceneObject* parent) const {
    Scene* scene = TargetScene(parent);
    if (!scene) {
        // No runtime means no scene to own the copy; there is no safe value to return.
        LogError("Template::Instantiate: no running runtime for '" + name_ + "'");
        std::abort();
    }
    SceneObject& root = Build(*scene, parent);
    Complete(root, *scene, parent);
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent, Vec3 worldPosition,
                                   Quat worldRotation) const {
    return Instantiate(parent, worldPosition, worldRotation, nullptr);
}

SceneObject& Template::Instantiate(SceneObject* parent, Vec3 worldPosition, Quat worldRotation,
                                   const std::function<void(SceneObject&)>& prepare) const {
    Scene* scene = TargetScene(parent);
    if (!scene) {
        LogError("Template::Instantiate: no running runtime for '" + name_ + "'");
        std::abort();
    }
    SceneObject& root = Build(*scene, parent);
    root.SetPosition(worldPosition);
    root.SetRotation(worldRotation);
    if (prepare) prepare(root);
    Complete(root, *scene, parent);
    return root;
}

SceneObject& Template::InstantiateIn(Scene& scene) const {
    SceneObject& root = Build(scene, nullptr);
    Complete(root, scene, nullptr);
    return root;
}

}  // namespace engine
