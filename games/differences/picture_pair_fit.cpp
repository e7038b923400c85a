/*
 * Computes one frame size and a pair of mirrored centres from the area's current rect, then writes
 * them to both frames. This runs at creation and again on each late frame, so a resized area is
 * picked up without any event. The magnifier's stops are rewritten only when the new layout
 * differs noticeably from the last recorded one.
 */
#include "games/differences/picture_pair_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/magnifier.h"

namespace {

// Compares with the last recorded layout, not the last frame, so slow drift adds up until it
// passes a quarter unit.
bool Near(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) <= 0.25f && std::fabs(a.y - b.y) <= 0.25f;
}

}  // namespace

PicturePairFit::Layout PicturePairFit::Arrange(engine::Vec2 area, float aspect, float gap,
                                               float border) {
    // Written as a negated test so that NaN falls back to 4:3 along with zero and negative values.
    if (!(aspect > 0)) aspect = 4.0f / 3.0f;
    // The widest picture a w by h cell can hold: the height limit is converted to a width through
    // the aspect, and a cell smaller than its borders gives 0.
    const auto widthIn = [&](float w, float h) {
        return std::max(0.0f, std::min(w - 2 * border, (h - 2 * border) * aspect));
    };
    const float sideBySide = widthIn((area.x - gap) / 2, area.y);
    const float stacked = widthIn(area.x, (area.y - gap) / 2);
    Layout layout;
    // With a 1000 x 1600 area, aspect 4:3, gap 80 and border 30, side by side gives 400 and
    // stacked about 933, so the frames stack at 933 x 700 with offset y = 350 + 40 + 30 = 420. A
    // tie stays side by side.
    layout.stacked = stacked > sideBySide;
    const float width = layout.stacked ? stacked : sideBySide;
    layout.size = {width, width / aspect};
    layout.offset = layout.stacked ? engine::Vec2{0, layout.size.y / 2 + gap / 2 + border}
                                   : engine::Vec2{-(width / 2 + gap / 2 + border), 0};
    return layout;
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
    const Layout layout = Arrange({r.width, r.height}, aspect, gap, border);
    auto place = [&](engine::RectTransform& frame, engine::Vec2 at) {
        engine::SetPlacement(frame, frame.anchorMin(), frame.anchorMax(), at, layout.size);
    };
    place(*left, layout.offset);
    place(*right, {-layout.offset.x, -layout.offset.y});
    if (!hintsPlaced_ || !Near(layout.size, placed_.size) || !Near(layout.offset, placed_.offset))
        PlaceHints(layout);
}

void PicturePairFit::PlaceHints(const Layout& layout) {
    // Recorded even without a hint, so a hint assigned later receives its stops at the next
    // noticeable layout change.
    placed_ = layout;
    hintsPlaced_ = true;
    if (!hint || hintStops.empty()) return;
    hint->stops.clear();
    for (const HintStop& stop : hintStops) {
        // For size 933 x 700 and offset (0, 420), a stop at (0, 0.5) on picture B lands at y =
        // -420 + 350 = -70, its top edge.
        const engine::Vec2 centre =
            stop.picture == 0 ? layout.offset : engine::Vec2{-layout.offset.x, -layout.offset.y};
        hint->stops.push_back(
            {centre.x + stop.at.x * layout.size.x, centre.y + stop.at.y * layout.size.y});
    }
}
