/*
 * Recomputes the title's band at creation and in each late frame, but writes the placement only
 * when it has moved noticeably.
 */
#include "shell/title_band.h"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "shell/layout_rules.h"
#include "shell/reading_direction.h"

void TitleBand::Apply() {
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    auto* text = object().GetBehaviour<engine::UIText>();
    if (!rect || !text) return;
    const engine::RectF parent = rect->parentRect();
    // No width to fit into yet; the next late frame tries again.
    if (parent.width <= 0) return;
    layout::Insets band =
        layout::TitleBand(parent.width, text->NaturalWidth(), corner, edge, rightCornerFree);
    // Mirrored screens keep their way back in the top-right corner, so the band swaps sides.
    if (ScreensMirror()) std::swap(band.left, band.right);
    // The anchors span the parent's width, so insets become offsets: 300 left and 60 right give x
    // 120 and a size of -360.
    const engine::Vec2 position{(band.left - band.right) / 2, rect->anchoredPosition().y};
    const engine::Vec2 size{-(band.left + band.right), rect->sizeOffset().y};
    if (std::fabs(position.x - rect->anchoredPosition().x) > 0.5f ||
        std::fabs(size.x - rect->sizeOffset().x) > 0.5f)
        engine::SetPlacement(*rect, {0, 1}, {1, 1}, position, size);
}
