/*
 * Walks the active object tree in two passes. UpdateLayout settles positions and sizes from
 * parents to children, then BuildDrawOrder flattens the tree into entries that carry inherited
 * alpha, clip and ambient state. CollectFrame draws the entries forwards and
 * ForEachRaycastTargetTopmostFirst visits them backwards, so picture and hit-testing agree. Both
 * run the layout first, because clips and sprite depths are read from the positions it sets.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ambient_motion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {

// The loaded scenes in order, then the persistent one.
template <class F>
void ForEachRoot(Runtime& runtime, F&& visit) {
    SceneManager& scenes = runtime.scenes();
    Scene* persistent = &scenes.persistentScene();
    const auto roots = [&visit](Scene& scene) {
        for (const auto& root : scene.roots())
            if (root->activeSelf()) visit(*root);
    };
    scenes.ForEachLoadedScene([&](Scene& s) {
        // The persistent scene is skipped here so that its roots are visited once, at the end.
        if (&s != persistent) roots(s);
    });
    roots(*persistent);
}

// The order matters: a UI root is refreshed before its rectangle syncs, a grid arranges within its
// synced rectangle, and children come last because they are placed in their parent's rectangle.
void LayoutObject(SceneObject& o) {
    for (const auto& b : o.behaviours()) {
        if (!b->live()) continue;
        if (auto* root = dynamic_cast<UIRoot*>(b.get())) root->Refresh();
    }
    if (auto* rt = o.GetBehaviour<RectTransform>()) rt->Sync();
    if (auto* grid = o.GetBehaviour<GridLayout>(); grid && grid->live()) grid->Arrange();
    for (const auto& c : o.children())
        if (c->activeSelf()) LayoutObject(*c);
}

struct WalkState {
    float alpha;
    std::optional<ClipRect> clip;
    bool ambient = false;
};

// The state is passed by value, so what an object adds reaches its children but not its siblings.
// Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
void WalkObject(SceneObject& o, WalkState state, std::vector<DrawEntry>& out) {
    // A separate first loop, so that a group or mask also affects the drawables on its own object,
    // whatever the order of the behaviours.
    for (const auto& b : o.behaviours()) {
        if (!b->live()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(b.get())) state.alpha *= g->alpha;
        if (auto* m = dynamic_cast<ClipSource*>(b.get()))
            state.clip = Intersect(state.clip, m->WorldClip());
        if (dynamic_cast<AmbientMotion*>(b.get())) state.ambient = true;
    }
    for (const auto& b : o.behaviours()) {
        if (!b->live()) continue;
        auto* d = dynamic_cast<Drawable*>(b.get());
        auto* t = dynamic_cast<RaycastTarget*>(b.get());
        if (!d && !t) continue;
        // Set even when there is no clip, so an element that has left a mask drops its old one.
        if (auto* c = dynamic_cast<Clippable*>(b.get())) c->SetClip(state.clip);
        out.push_back({b.get(), d, t, state.alpha, state.ambient, state.clip,
                       dynamic_cast<SpriteRenderer*>(d)});
    }
    for (const auto& c : o.children())
        if (c->activeSelf()) WalkObject(*c, state, out);
}

// Sorts only within unbroken runs; any other entry, even a raycast target that draws nothing, ends
// a run, so sprites never move across UI elements.
void SortSpriteRuns(std::vector<DrawEntry>& entries) {
    auto before = [](const DrawEntry& a, const DrawEntry& b) {
        const SpriteRenderer* sa = a.sprite;
        const SpriteRenderer* sb = b.sprite;
        if (sa->sortingOrder != sb->sortingOrder) return sa->sortingOrder < sb->sortingOrder;
        return sa->object().position().z > sb->object().position().z;
    };
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->sprite) {
            ++it;
            continue;
        }
        auto end = std::find_if(it, entries.end(), [](const DrawEntry& e) { return !e.sprite; });
        // Stable, so sprites equal in sortingOrder and z keep their tree order instead of swapping
        // between frames.
        if (end - it > 1) std::stable_sort(it, end, before);
        it = end;
    }
}

}  // namespace

void UpdateLayout(Runtime& runtime) {
    ForEachRoot(runtime, [](SceneObject& root) { LayoutObject(root); });
}

std::vector<DrawEntry> BuildDrawOrder(Runtime& runtime) {
    std::vector<DrawEntry> entries;
    ForEachRoot(runtime, [&](SceneObject& root) {
        WalkObject(root, {1, std::nullopt, false}, entries);
    });
    SortSpriteRuns(entries);
    return entries;
}

void CollectFrame(Runtime& runtime, DrawList& list) {
    list.Clear();
    if (const Camera* camera = runtime.app().Find<Camera>())
        list.viewProjection = camera->viewProjection();
    UpdateLayout(runtime);
    for (const DrawEntry& e : BuildDrawOrder(runtime)) {
        if (!e.drawable || e.alpha <= 0) continue;
        // A drawable may add no items or several, so the list's size beforehand marks where its
        // own begin.
        const std::size_t first = list.items().size();
        e.drawable->CollectDraw(list, e.alpha);
        if (e.ambient) list.MarkAmbientFrom(first);
    }
}

// Alpha is not tested, so fully transparent targets are visited too. The entries hold plain
// pointers collected before the first call, which is why fn must leave the objects alive.
void ForEachRaycastTargetTopmostFirst(Runtime& runtime,
                                      const std::function<bool(RaycastTarget&, Behaviour&)>& fn) {
    UpdateLayout(runtime);
    const std::vector<DrawEntry> entries = BuildDrawOrder(runtime);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->target && !fn(*it->target, *it->behaviour)) return;
}

}  // namespace engine
