/*
 * Sizes a scroll view's content anew each late frame from its active children: first the column
 * count, with a scale in two-column mode, then the height for that many rows. Sizes and scale are
 * written only when they differ noticeably, so a settled layout is left alone.
 */
#include "packs/grid_content_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"
#include "shell/touch_floor.h"

float GridContentFit::NeededHeight(int count, int columns, float cellHeight, float spacing,
                                   float padding) {
    if (count <= 0) return 2 * padding;
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. A column count below 1 is taken
    // as 1.
    const int rows = (count + std::max(1, columns) - 1) / std::max(1, columns);
    return rows * cellHeight + (rows - 1) * spacing + 2 * padding;
}

void GridContentFit::OnLateFrame() {
    auto* grid = object().GetBehaviour<engine::GridLayout>();
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!grid || !rect || !viewport) return;
    int count = 0;
    for (const auto& c : object().children())
        if (c->activeSelf()) ++count;
    int columns = 1;
    float scale = 1;
    if (twoColumnsAtTheFloor) {
        const float width = rect->parentRect().width;
        const layout::Columns choice =
            layout::ScrollingColumns(count, grid->cellSize, grid->spacing, width,
                                     layout::TouchFloorUnits(runtime(), layout::Hands::Child));
        columns = choice.columns;
        if (choice.scale > 0) scale = choice.scale;
        // Stretched across the view, the content is as wide as the view once scaled.
        const float widthDelta = width / scale - width;
        // With a view 800 wide and scale 0.8 the content must be 1000 wide, so the offset is 200.
        if (std::fabs(rect->sizeOffset().x - widthDelta) > 0.5f)
            rect->SetSizeOffset({widthDelta, rect->sizeOffset().y});
        if (std::fabs(object().localScale().x - scale) > 1e-4f)
            object().SetLocalScale({scale, scale, 1});
    } else {
        // The last column needs no spacing after it, hence the extra spacing in the division:
        // width 1000, cells of 300 and spacing 50 give 1050 / 350 = 3.
        const float step = grid->cellSize.x + grid->spacing.x;
        const int fitting =
            step > 0 ? static_cast<int>(std::floor((rect->rect().width + grid->spacing.x) / step))
                     : 1;
        // The inner max keeps the upper bound at 1 when there are no cells; std::clamp needs its
        // bounds in order.
        columns = layout::BalancedColumns(count, std::clamp(fitting, 1, std::max(count, 1)));
    }
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    // The content is measured before scaling: a view 600 high at scale 0.8 needs 750.
    const float height =
        std::max(viewport->rect().height / scale,
                 NeededHeight(count, columns, grid->cellSize.y, grid->spacing.y, padding));
    if (std::fabs(rect->sizeOffset().y - height) > 0.5f)
        rect->SetSizeOffset({rect->sizeOffset().x, height});
}
