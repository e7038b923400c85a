/*
 * Works out the covering size at creation and again every late frame, so a change of the parent's
 * size or of the sprite is followed.
 */
#include "shell/cover_parent.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "shell/layout_rules.h"

void CoverParent::Apply() {
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    auto* image = object().GetBehaviour<engine::UIImage>();
    if (!rect || !image || !image->sprite()) return;
    const engine::RectF parent = rect->parentRect();
    const engine::RectF pixels = image->sprite()->rect();
    // Without a size there is nothing to cover, and a zero sprite height would break the division
    // below; the next late frame tries again.
    if (parent.width <= 0 || parent.height <= 0 || pixels.height <= 0) return;
    const engine::Vec2 size = layout::CoverSize(
        {parent.width + 2 * bleed, parent.height + 2 * bleed}, pixels.width / pixels.height);
    engine::SetPlacement(*rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
}
