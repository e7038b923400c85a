#include "games/differences/picture_pair_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

engine::Vec2 PicturePairFit::PictureSize(engine::Vec2 area, float aspect, float gap, float border) {
    if (!(aspect > 0)) aspect = 4.0f / 3.0f;
    const float maxWidth = std::max(0.0f, (area.x - gap) / 2 - 2 * border);
    const float maxHeight = std::max(0.0f, area.y - 2 * border);
    const float width = std::min(maxWidth, maxHeight * aspect);
    return {width, width / aspect};
}

void PicturePairFit::Fit() {
    auto* area = object().GetBehaviour<engine::RectTransform>();
    if (!area || !left || !right) return;
    float aspect = 4.0f / 3.0f;
    if (aspectSource && aspectSource->sprite()) {
        const engine::Vec2 s = aspectSource->sprite()->size();
        if (s.x > 0 && s.y > 0) aspect = s.x / s.y;
    }
    const engine::RectF r = area->rect();
    const engine::Vec2 size = PictureSize({r.width, r.height}, aspect, gap, border);
    const float offset = size.x / 2 + gap / 2 + border;
    auto place = [&](engine::RectTransform& frame, float x) {
        const engine::Vec2 d = frame.sizeDelta(), p = frame.anchoredPosition();
        if (std::fabs(d.x - size.x) > 0.25f || std::fabs(d.y - size.y) > 0.25f)
            frame.SetSizeDelta(size);
        if (std::fabs(p.x - x) > 0.25f || std::fabs(p.y) > 0.25f) frame.SetAnchoredPosition({x, 0});
    };
    place(*left, -offset);
    place(*right, offset);
}
