#pragma once
// The frame's walk over the UI and the scene. Scenes go in load order with the persistent scene
// last (what survives scene changes, such as transitions, draws on top). Within a scene, roots
// and children go in sibling order, parents before children: that is the drawing order, and
// hit-testing uses exactly the same order reversed (the last drawn is the topmost).
// Sprite renderers draw in place too; a run of neighbouring sprite renderers is ordered among
// itself by sortingOrder, then by world z (farther first).
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Behaviour;
class Runtime;
class SpriteRenderer;

struct DrawEntry {
    Behaviour* behaviour = nullptr;
    Drawable* drawable = nullptr;     // null for raycast targets that do not draw
    RaycastTarget* target = nullptr;  // null for drawables that take no pointers
    float alpha = 1;                  // product of the enclosing canvas groups
    bool ambient = false;             // under an AmbientMotion
    std::optional<ClipRect> clip;     // intersection of the enclosing rect masks
    const SpriteRenderer* sprite =
        nullptr;  // set for sprite renderers (they sort among themselves)
};

// The layout pass: UI roots follow the screen, grids arrange, rectangles follow their parents.
void UpdateLayout(Runtime& runtime);
// Every active drawable and raycast target in drawing order; hands clips to clippables.
std::vector<DrawEntry> BuildDrawOrder(Runtime& runtime);
// Clears the list, runs the layout pass and collects every visible drawable into it, with the
// main camera's view-projection when a Camera service is set.
void CollectFrame(Runtime& runtime, DrawList& list);
// Visits raycast targets from the topmost down until fn returns false. fn must not destroy
// objects (find the target here, deliver events after).
void ForEachRaycastTargetTopmostFirst(Runtime& runtime,
                                      const std::function<bool(RaycastTarget&, Behaviour&)>& fn);

}  // namespace engine
