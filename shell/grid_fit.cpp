/*
 * Refits the grid's columns, placement and scale to its free area, at creation and again in each
 * late frame. The first pass that finds both the rectangle and the grid reads the margins and
 * designed columns; later ones work from those stored values, because Apply overwrites the
 * rectangle they came from.
 */
#include "shell/grid_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"
#include "shell/touch_floor.h"

void GridFit::SetBottomMargin(float bottom) {
    Apply();  // the template's margins are captured first
    margin0_.y = bottom;
    Apply();
}

void GridFit::Apply() {
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    auto* grid = object().GetBehaviour<engine::GridLayout>();
    if (!rect || !grid) return;
    if (!captured_) {
        // The template stretched the rectangle over its parent, less margins.
        const engine::Vec2 p = rect->anchoredPosition(), s = rect->sizeOffset();
        // With margins of 100 left and 40 right, a centred pivot gives s.x = -140 and p.x = 30, so
        // these lines yield 30 + 70 = 100 and 70 - 30 = 40.
        margin0_ = {p.x - s.x / 2, p.y - s.y / 2};
        margin1_ = {-s.x / 2 - p.x, -s.y / 2 - p.y};
        if (grid->constraint == engine::GridLayout::Constraint::FixedColumnCount)
            designedColumns_ = grid->constraintCount;
        captured_ = true;
    }
    const engine::RectF parent = rect->parentRect();
    const engine::Vec2 area{parent.width - margin0_.x - margin1_.x,
                            parent.height - margin0_.y - margin1_.y};
    int count = 0;
    for (const auto& child : object().children())
        if (child->activeSelf() && child->GetBehaviour<engine::RectTransform>()) ++count;
    const layout::Columns choice =
        layout::FloorColumns(count, grid->cellSize, grid->spacing, area, designedColumns_,
                             layout::TouchFloorUnits(runtime(), layout::Hands::Child));
    // Leaves the last placement as it was, and keeps the division by scale below from meeting
    // zero.
    if (choice.scale <= 0) return;
    const engine::Vec2 size =
        layout::GridSize(count, choice.columns, grid->cellSize, grid->spacing);
    const float scale = choice.scale < 1
                            ? choice.scale
                            : std::max(1.0f, layout::FitScale(size, area * (1 - spare), largest));
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = choice.columns;
    // The rectangle is sized before scaling: an area 1000 wide at scale 0.5 needs 2000 units to
    // cover it.
    engine::SetPlacement(*rect, {0.5f, 0.5f}, {0.5f, 0.5f},
                         {(margin0_.x - margin1_.x) / 2, (margin0_.y - margin1_.y) / 2},
                         area / scale);
    if (std::fabs(object().localScale().x - scale) > 1e-4f)
        object().SetLocalScale({scale, scale, 1});
}
