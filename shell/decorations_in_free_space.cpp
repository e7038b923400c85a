/*
 * Each late frame hides the decorations that stick out of the screen or come too near a control or
 * text, and shows the others. OnLateFrame has Collect gather the world boxes to avoid, then tests
 * every decoration's box against them with Overlap. Hidden decorations are measured too, which is
 * how they can come back.
 */
#include "shell/decorations_in_free_space.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace {

// The world bounds of a rectangle, turned or not: (min x, min y, max x, max y).
engine::Vec4 Bounds(const engine::RectTransform& rect) {
    engine::Vec3 c[4];
    rect.GetWorldCorners(c);
    // Starts from a real corner, not from zero, which would stretch the box of a rectangle away
    // from the origin.
    engine::Vec4 b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const engine::Vec3& p : c) {
        b.x = std::min(b.x, p.x);
        b.y = std::min(b.y, p.y);
        b.z = std::max(b.z, p.x);
        b.w = std::max(b.w, p.y);
    }
    return b;
}

}  // namespace

bool DecorationsInFreeSpace::Overlap(engine::Vec2 aMin, engine::Vec2 aMax, engine::Vec2 bMin,
                                     engine::Vec2 bMax, float clearance) {
    // With a clearance of 20, a box ending at x = 100 clashes with one starting at 119 but not at
    // 120, if they also meet in y.
    return aMin.x < bMax.x + clearance && bMin.x < aMax.x + clearance &&
           aMin.y < bMax.y + clearance && bMin.y < aMax.y + clearance;
}

bool DecorationsInFreeSpace::IsDecoration(const engine::SceneObject& o) const {
    return std::any_of(decorations.begin(), decorations.end(),
                       [&](const auto& d) { return d.get() == &o; });
}

void DecorationsInFreeSpace::Collect(const engine::SceneObject& o,
                                     std::vector<engine::Vec4>& boxes) const {
    // Skips everything inside the decoration as well, so decorations never hide themselves or one
    // another.
    if (IsDecoration(o)) return;
    if (auto* rect = o.GetBehaviour<engine::RectTransform>()) {
        const auto* control = o.GetBehaviour<engine::Selectable>();
        const auto* text = o.GetBehaviour<engine::UIText>();
        // A disabled control or an empty text takes up no space, but its children are still
        // visited.
        if ((control && control->IsInteractable()) || (text && !text->text().empty()))
            boxes.push_back(Bounds(*rect));
    }
    // Below an active object, a child's own flag tells whether it is active in the hierarchy.
    for (const auto& child : o.children())
        if (child->activeSelf()) Collect(*child, boxes);
}

void DecorationsInFreeSpace::OnLateFrame() {
    boxes_.clear();
    // Collect looks only at the children's own flags, so the state of the screen and its parents
    // has to be checked here.
    if (object().activeInHierarchy()) Collect(object(), boxes_);
    auto* screenRect = object().GetBehaviour<engine::RectTransform>();
    const engine::Vec4 screen = screenRect ? Bounds(*screenRect) : engine::Vec4{};
    for (const auto& handle : decorations) {
        engine::SceneObject* deco = handle.get();
        auto* rect = deco ? deco->GetBehaviour<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const engine::Vec4 d = Bounds(*rect);
        const bool outside =
            screenRect && (d.x < screen.x || d.y < screen.y || d.z > screen.z || d.w > screen.w);
        const bool covers =
            outside || std::any_of(boxes_.begin(), boxes_.end(), [&](const engine::Vec4& b) {
                return Overlap({d.x, d.y}, {d.z, d.w}, {b.x, b.y}, {b.z, b.w}, clearance);
            });
        // The flag should be the opposite of covers, so equal values mean it is out of date;
        // SetActive is called only on a change.
        if (deco->activeSelf() == covers) deco->SetActive(!covers);
    }
}
