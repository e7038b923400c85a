#pragma once
// Scene objects: a hierarchy with names, active flags, transforms and behaviours.
// Sibling order is drawing order. A scene owns its root objects; an object owns its
// children and its behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_host.h"

namespace engine {

class Behaviour;
class Scene;
class Runtime;
class SceneObject;

// Where an object lives: its scene, the scene's top-level objects (its siblings while it has no
// parent) and the runtime running them. A scene gives its roots its own; a child takes its
// parent's.
struct ObjectHome {
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>>* roots = nullptr;
    ObjectHost* host = nullptr;
};

class SceneObject final : public Tracked, public BehaviourSite {
  public:
    ~SceneObject() override;

    // Identity number: distinct among live objects, never -1.
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Active flags. Deactivation disables behaviours (their disabled hook runs); activation
    // runs creation hooks not yet run, then enabled hooks.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return home_.scene; }
    Runtime* runtime() const { return &home_.host->runtime(); }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // nullptr parent makes it a root of its scene. worldPositionStays keeps the world pose.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // True when ancestor is this object's parent, grandparent, ... (not the object itself).
    bool IsChildOf(const SceneObject& ancestor) const;
    // Child by path of names separated by '/', e.g. "bg/graph"; nullptr when absent.
    SceneObject* Find(std::string_view path) const;
    // A new empty child, last in drawing order.
    SceneObject& CreateChild(std::string name);

    // Transform. Rotation is a quaternion; Euler angles are degrees applied about z, then x, then
    // y.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    Vec3 worldScale() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().InverseAffine(); }
    // Bumped whenever this object's local pose or its place in the hierarchy changes; UI layout
    // and mesh caches compare it (with their parents') to know when to rebuild.
    std::uint64_t transformVersion() const { return transformVersion_; }

    // Behaviours. AddBehaviour runs the creation and enabled hooks at once when the object is
    // born and active; inside a template build they run when the copy is complete.
    template <class T, class... A>
    T& AddBehaviour(A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *b;
        Attach(std::move(b));
        return ref;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && IsLive(*b)) return t;
        return nullptr;
    }
    // Whether `test` holds for each of this object's behaviours of type T (true when none),
    // without making a list of them.
    template <class T, class F>
    bool AllBehaviours(F&& test) const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && IsLive(*b) && !test(*t)) return false;
        return true;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && IsLive(*b)) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first in drawing order.
    template <class T>
    T* GetBehaviourInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetBehaviour<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetBehavioursInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetBehaviours<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetBehaviourInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetBehaviour<T>()) return t;
        return nullptr;
    }

    bool born() const override { return born_; }
    bool destroyRequested() const { return destroyRequested_; }
    bool running() const override;

  private:
    friend class Scene;
    friend class Runtime;
    friend class Behaviour;
    friend class Template;
    friend class SceneManager;
    friend void Destroy(SceneObject& object);
    friend void DestroyNow(SceneObject& object);
    struct Key {};

  public:
    SceneObject(Key, const ObjectHome& home, std::string name, bool born);

  private:
    void Attach(std::unique_ptr<Behaviour> b);
    static bool IsLive(const Behaviour& b);
    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    // Visits this object and descendants; stops descending when an inactive object is met
    // unless includeInactive. The visitor returns false to stop the walk.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (auto& c : children_)
            if (!c->Walk(includeInactive, visit)) return false;
        return true;
    }
    void TouchTransform();
    void SetHomeRecursive(const ObjectHome& home);
    // Runs pending creation hooks and enabled hooks below this object (when active).
    void Awaken();
    // Marks this object and its descendants born (a template copy or scene is complete).
    void MarkBorn();
    void PropagateActive(bool nowActive);

    int id_ = 0;
    std::string name_;
    bool activeSelf_ = true;
    bool born_ = true;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    ObjectHome home_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t transformVersion_ = 1;
};

// Requests destruction at the end of the frame (children go with their parent).
void Destroy(SceneObject& object);
// Destroys at once; for tests and tear-down, not for use inside hooks of the same tree.
void DestroyNow(SceneObject& object);

}  // namespace engine
