#include "games/paint/paint_region_targets.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "games/paint/texture_painter.h"

namespace {

// The ring round a region's point: a small square, a tenth of the sheet's shorter side.
constexpr float kSpotOfSheet = 0.1f;
// After the palette and the tools.
constexpr int kRegionGroup = 1;

}  // namespace

void PaintRegionTargets::AddFocusParts(std::vector<FocusTarget>& parts) const {
    if (!painter) return;
    const engine::RectF sheet = ScreenRectOf(runtime(), object());
    const float side = std::min(sheet.width, sheet.height) * kSpotOfSheet;
    const std::vector<paint::RegionSpot>& regions = painter->Regions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const auto at = painter->ScreenPointAtPixel(regions[i].pixel);
        if (!at || !sheet.Contains(*at)) continue;
        FocusTarget t;
        t.part = int(i);
        t.rect = {at->x - side / 2, at->y - side / 2, side, side};
        t.tapAt = *at;
        t.group = kRegionGroup;
        parts.push_back(t);
    }
}
