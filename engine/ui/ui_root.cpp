/*
 * Refresh fits its object's RectTransform to the camera's aspect and puts it back in the centre at
 * scale 1. It writes a value only where it differs, so a call with nothing changed leaves the
 * transform untouched. Without a RectTransform it warns and stops.
 */
#include "engine/ui/ui_root.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UIRoot::Refresh() {
    auto* rt = object().GetBehaviour<RectTransform>();
    if (!rt) {
        LogWarning("UIRoot on '" + object().name() + "' needs a RectTransform.");
        return;
    }
    const Camera* camera = runtime().app().Find<Camera>();
    // Without a camera the view is square, 2048 × 2048; an aspect of 1.5 gives 3072 × 2048.
    const float aspect = camera ? camera->aspect() : 1.0f;
    const Vec2 size{kReferenceHeight * aspect, kReferenceHeight};
    if (!(rt->sizeOffset() == size)) rt->SetSizeOffset(size);
    if (!(rt->anchorMin() == Vec2{0.5f, 0.5f}) || !(rt->anchorMax() == Vec2{0.5f, 0.5f}))
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->anchoredPosition() == Vec2{})) rt->SetAnchoredPosition({});
    if (!(object().localScale() == Vec3{1, 1, 1})) object().SetLocalScale({1, 1, 1});
}

}  // namespace engine
