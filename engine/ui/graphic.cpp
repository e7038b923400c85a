/*
 * Caches an element's mesh and rebuilds it lazily. Setters only mark it dirty; mesh() also
 * compares the current rectangle with the one last built, so a resize needs no notification.
 * Drawing goes through that check, while hit testing uses the rectangle, the camera and the last
 * clip instead of the mesh.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    dirty_ = true;
}

Color32 Graphic::vertexColor() const {
    return ToColor32(
        {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a});
}

RectTransform* Graphic::rectTransform() const {
    // Looked up again while the handle is empty, so a RectTransform added later is found.
    if (!rect_) rect_ = object().GetBehaviour<RectTransform>();
    return rect_.get();
}

const UIMesh& Graphic::mesh() {
    const RectTransform* rt = rectTransform();
    if (!rt) {
        if (dirty_) LogWarning("Graphic on '" + object().name() + "' has no RectTransform.");
        // Limits the warning to once per dirty mark instead of once per draw.
        dirty_ = false;
        mesh_.clear();
        return mesh_;
    }
    const RectF r = rt->rect();
    if (dirty_ || !(r == builtRect_) || ContentChanged()) Rebuild(r);
    return mesh_;
}

void Graphic::Rebuild(const RectF& rect) {
    mesh_.clear();
    BuildMesh(mesh_, rect);
    for (MeshModifier* m : object().GetBehaviours<MeshModifier>())
        if (m->enabled()) m->ModifyMesh(mesh_);
    builtRect_ = rect;
    // Cleared after the modifiers ran, so one that marks the mesh dirty inside ModifyMesh does not
    // force a rebuild at each use.
    dirty_ = false;
    ++rebuildCount_;
}

void Graphic::CollectDraw(DrawList& list, float alpha) {
    const UIMesh& m = mesh();
    if (m.empty()) return;
    list.AddTransformed(material_, mainTexture(), m, object().localToWorld(), alpha, clip_);
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    if (!raycastTarget_ || !live()) return false;
    const RectTransform* rt = rectTransform();
    const Camera* camera = runtime().app().Find<Camera>();
    if (!rt || !camera || !GroupsBlockRaycasts(object())) return false;
    if (!ContainsScreenPoint(*rt, screenPoint, *camera)) return false;
    // The clip is in world space, hence the conversion; parts hidden by a mask take no hits.
    return ClipContains(clip_, camera->ScreenToWorldPoint(screenPoint).xy());
}

}  // namespace engine
