/*
 * Keeps a tree of named objects consistent in ownership, active state and pose. An object is owned
 * by its parent's child list or by its scene's root list, so moving it means handing over the
 * owning pointer. Effective activity and world poses are not stored but worked out by walking up
 * the parents on each call. SetActive and SetParent compare the effective activity before and
 * after, and run behaviour hooks only when it flipped on a born object.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"

namespace engine {

SceneObject::SceneObject(Key, const ObjectHome& home, std::string name, bool born)
    : id_(home.host->NextObjectId()), name_(std::move(name)), born_(born), home_(home) {}

SceneObject::~SceneObject() {
    // Children first, so no behaviour outlives the objects above it.
    children_.clear();
    // Left to the language, members would go in reverse order of declaration, behaviours_ before
    // children_; the explicit clears turn that round.
    behaviours_.clear();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Under an inactive ancestor both values are false, so the flag is stored and no hook runs.
    if (born_ && was != now) PropagateActive(now);
}

void SceneObject::PropagateActive(bool nowActive) {
    if (nowActive) {
        Awaken();
        return;
    }
    // Everything below that was active (active self) has just become inactive.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->RunDisableHook();
    // A child switched off by its own flag was inactive already, so its subtree has nothing to
    // disable.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->PropagateActive(false);
}

void SceneObject::Awaken() {
    if (!born_ || !activeInHierarchy()) return;
    // Index loops: hooks may add behaviours and children; those run their own hooks and the
    // flags in RunEnableHooks keep anything from running twice.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->RunEnableHooks();
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->Awaken();
}

// Runs no hooks. The whole tree is marked first, so that hooks started by a later Awaken find the
// existing descendants born.
void SceneObject::MarkBorn() {
    born_ = true;
    for (auto& c : children_) c->MarkBorn();
}

bool SceneObject::running() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyRequested_) return false;
    return true;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ ? parent_->children_ : *home_.roots;
}

std::size_t SceneObject::SiblingCount() const {
    return parent_ ? parent_->children_.size() : home_.roots->size();
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : *home_.roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = siblingIndex();
    if (from < 0 || list.empty()) return;
    // In A B C D, moving B from 1 to 3 rotates the last three left by one and gives A C D B;
    // moving D from 3 to 1 gives A D B C. An index outside the list lands on the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    TouchTransform();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetHomeRecursive(const ObjectHome& home) {
    home_ = home;
    for (auto& c : children_) c->SetHomeRecursive(home);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // A cycle would cut the subtree off from its scene, owning itself, and make the upward walks
    // endless.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        LogWarning("SetParent: cannot move '" + name_ + "' under itself or its descendant");
        return;
    }
    if (parent == parent_ && parent) return;
    if (!parent && !parent_) return;
    // World values, the active state and SiblingList all depend on parent_, so they must be read
    // before it changes.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 scaleInWorld = worldScale();
    const bool wasActive = activeInHierarchy();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership moves to a local first; erasing the entry while it still held the pointer would
    // delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    parent_ = parent;
    if (parent) {
        if (parent->home_.scene != home_.scene) SetHomeRecursive(parent->home_);
        parent->children_.push_back(std::move(self));
    } else {
        // home_ is left as it was, so the object becomes a root of the scene it was already in.
        home_.roots->push_back(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the parent's scale undoes worldScale: world 6 under parent 2 gives local 3.
        // A zero parent component cannot be undone, so the world value is then used as the local
        // one.
        const Vec3 ps = parent ? parent->worldScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(scaleInWorld.x, ps.x), div(scaleInWorld.y, ps.y),
                       div(scaleInWorld.z, ps.z)};
    }
    TouchTransform();
    const bool nowActive = activeInHierarchy();
    // Hooks run last, when links and pose are already final, since they may read either.
    if (born_ && wasActive != nowActive) PropagateActive(nowActive);
}

// "bg/graph" matches "bg" among the children, then "graph" among that child's children. Empty
// parts fail, so "", "/a" and "a/" return null. Among equal names the first in sibling order is
// taken, with no return to a later one.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        const SceneObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<SceneObject*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(Key{}, home_, std::move(name), born_);
    child->parent_ = this;
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

void SceneObject::TouchTransform() {
    ++transformVersion_;
}

void SceneObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    TouchTransform();
}

void SceneObject::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    TouchTransform();
}

void SceneObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    TouchTransform();
}

Mat4 SceneObject::localToWorld() const {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

// With an unrotated root parent at x 10 scaled by 2, local x 3 gives 10 + 2 * 3 = 16; SetPosition
// goes back by (16 - 10) / 2 = 3.
Vec3 SceneObject::position() const {
    return parent_ ? parent_->localToWorld().TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->worldToLocal().TransformPoint(world) : world);
}

Quat SceneObject::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void SceneObject::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world.Normalized() : world);
}

Vec3 SceneObject::worldScale() const {
    // Ignores the skew a rotated, non-uniformly scaled parent would add.
    return parent_ ? Scale(parent_->worldScale(), localScale_) : localScale_;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> b) {
    Behaviour& ref = *b;
    // The links are set before registration and hooks, which may use them. On an unborn object the
    // hooks wait for Awaken.
    ref.object_ = this;
    ref.site_ = this;
    ref.host_ = home_.host;
    behaviours_.push_back(std::move(b));
    home_.host->Register(ref);
    if (born_) ref.RunEnableHooks();
}

bool SceneObject::IsLive(const Behaviour& b) {
    return !b.destroyed_ && !b.destroyRequested_;
}

void Destroy(SceneObject& object) {
    object.home_.host->RequestDestroy(object);
}

void DestroyNow(SceneObject& object) {
    object.home_.host->DestroyNow(object);
}

}  // namespace engine
