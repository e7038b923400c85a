/*
 * Answers questions about an object's canvas groups by walking from it up through its parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace engine {

namespace {
// Disabled groups count as passing. The walk ends at the first object where a group fails.
template <class F>
bool AllGroups(const SceneObject& object, F&& pass) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (!o->AllBehaviours<CanvasGroup>(
                [&pass](const CanvasGroup& g) { return !g.enabled() || pass(g); }))
            return false;
    return true;
}
}  // namespace

float GroupAlpha(const SceneObject& object) {
    float a = 1;
    AllGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        // Returning true keeps the walk going to the root: alphas 0.5 and 0.5 give 0.25.
        return true;
    });
    return a;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool GroupsInteractable(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

}  // namespace engine
