#pragma once
// Templates: named recipes that build an object tree with its design-time values (the scene
// data lives in code, in scenes/). A copy builds a fresh tree; the creation hooks of its
// behaviours run inside the call, after the whole tree has its values, before it returns.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class Scene;

class Template {
  public:
    using Builder = std::function<void(SceneObject& root)>;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }

    // A copy as a child of parent (or a root of the runtime's active scene when parent is null),
    // keeping the local pose the builder gave it. The copy is named like the template.
    SceneObject& Instantiate(SceneObject* parent) const;
    // A copy placed at a world position and rotation.
    SceneObject& Instantiate(SceneObject* parent, Vec3 worldPosition, Quat worldRotation) const;
    // The same, with `prepare` called on the built tree before any of its hooks run: to hand
    // the copy what its creation hooks read.
    SceneObject& Instantiate(SceneObject* parent, Vec3 worldPosition, Quat worldRotation,
                             const std::function<void(SceneObject&)>& prepare) const;
    // A copy as a root of the given scene.
    SceneObject& InstantiateIn(Scene& scene) const;

  private:
    SceneObject& Build(Scene& scene, SceneObject* parent) const;
    static void Complete(SceneObject& root, Scene& scene, SceneObject* parent);
    std::string name_;
    Builder build_;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, Template::Builder build) {
    return std::make_shared<const Template>(std::move(name), std::move(build));
}

}  // namespace engine
