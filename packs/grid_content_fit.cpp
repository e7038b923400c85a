/*
 * Recomputes the grid's column count and the content's height in each late frame, from the active
 * children and the current width. That way the layout follows cells that are hidden and a view
 * that changes size.
 */
#include "packs/grid_content_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"

// Gaps lie only between rows. With 11 cells of height 540 in 4 columns, spacing and padding 40: 3
// rows, 3 * 540 + 2 * 40 + 2 * 40 = 1780.
float GridContentFit::NeededHeight(int count, int columns, float cellHeight, float spacing,
                                   float padding) {
    if (count <= 0) return 2 * padding;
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
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing. Cells
    // of 400 with gaps of 40 in 1720 units: 1760 / 440 = 4, where 1720 / 440 would give 3.
    const float step = grid->cellSize.x + grid->spacing.x;
    const int fitting =
        step > 0 ? static_cast<int>(std::floor((rect->rect().width + grid->spacing.x) / step)) : 1;
    const int columns = layout::BalancedColumns(count, std::clamp(fitting, 1, std::max(count, 1)));
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    const float height =
        std::max(viewport->rect().height,
                 NeededHeight(count, columns, grid->cellSize.y, grid->spacing.y, padding));
    // Differences up to half a unit are ignored, so rounding does not set the size again every
    // frame.
    if (std::fabs(rect->sizeDelta().y - height) > 0.5f)
        rect->SetSizeDelta({rect->sizeDelta().x, height});
}
