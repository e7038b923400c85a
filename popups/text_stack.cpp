#include "popups/text_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "shell/touch_floor.h"

void TextStack::OnLateFrame() {
    auto* own = object().GetBehaviour<engine::RectTransform>();
    if (!own) return;
    const float scale = std::max(1e-3f, std::fabs(object().worldScale().y));
    // A little over the floor, so that rounding to whole pixels never takes it under.
    const float floor = 1.05f * layout::GrownUpTextFloor(layout::CurrentDisplay(runtime())) *
                        layout::UnitsPerPixel(runtime()) / scale;
    const float size = std::max(fontSize, floor);
    float top = 0;
    for (const auto& child : object().children()) {
        auto* text = child->GetBehaviour<engine::UIText>();
        auto* rect = child->GetBehaviour<engine::RectTransform>();
        if (!text || !rect || !child->activeSelf()) continue;
        if (std::fabs(text->fontSize() - size) > 0.01f) text->SetFontSize(size);
        // Half a line spare: the last line's descenders and any rounding of line heights.
        const float height =
            (float(std::max(1, text->lineCount())) + 0.5f) * size * lineRatio + gap;
        const engine::Vec2 pos{0, -top - height / 2}, delta{-2 * inset, height};
        if (rect->anchoredPosition() != pos || rect->sizeOffset() != delta)
            engine::SetPlacement(*rect, {0, 1}, {1, 1}, pos, delta);
        top += height;
    }
    if (std::fabs(own->sizeOffset().y - top) > 0.5f) own->SetSizeOffset({own->sizeOffset().x, top});
}
