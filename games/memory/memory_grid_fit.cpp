#include "games/memory/memory_grid_fit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

MemoryGridFit::Fit MemoryGridFit::FitCells(engine::Vec2 box, int columns, int rows,
                                           float gapRatio) {
    if (columns < 1 || rows < 1 || box.x <= 0 || box.y <= 0) return {};
    const float across = box.x / (columns + (columns - 1) * gapRatio);
    const float down = box.y / (rows + (rows - 1) * gapRatio);
    const float cell = std::min(across, down);
    return {cell, cell * gapRatio};
}

void MemoryGridFit::Apply() {
    auto* grid = object().GetBehaviour<engine::GridLayout>();
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!grid || !rect) return;
    const engine::RectF r = rect->rect();
    const Fit fit = FitCells({r.width, r.height}, columns, rows, gapRatio);
    if (fit.cell <= 0) return;
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->cellSize = {fit.cell, fit.cell};
    grid->spacing = {fit.gap, fit.gap};
}
