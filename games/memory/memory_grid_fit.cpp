/*
 * Fits a grid of square cells to its container in layers: FitCells sizes one grid in one box,
 * FitClear compares the two ways of keeping bands free, and FitTurning compares the grid with its
 * turned self. Apply hands the result to the GridLayout on the same object, again every late
 * frame, so the cards follow a container that changes size.
 */
#include "games/memory/memory_grid_fit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

MemoryGridFit::Fit MemoryGridFit::FitCells(engine::Vec2 box, int columns, int rows, float gapRatio,
                                           engine::Vec2 leastGap) {
    // A cell of 0 means no fit: it loses against any real fit, and Apply then leaves the grid as
    // it was.
    if (columns < 1 || rows < 1 || box.x <= 0 || box.y <= 0) return {};
    // n cells and n - 1 gaps of the larger of a share of a cell and the least gap.
    const auto largest = [gapRatio](float length, int n, float least) {
        // For 4 cells in 1000 with ratio 0.14 and least gap 50, the ratio allows 226 and the least
        // gap 212.5. The smaller one holds, since 14% of 212.5 is under 50 and the gap becomes 50.
        return std::min(length / (n + (n - 1) * gapRatio), (length - (n - 1) * least) / n);
    };
    const float cell =
        std::min(largest(box.x, columns, leastGap.x), largest(box.y, rows, leastGap.y));
    if (cell <= 0) return {};
    return {cell,
            {std::max(cell * gapRatio, leastGap.x), std::max(cell * gapRatio, leastGap.y)},
            columns};
}

MemoryGridFit::Fit MemoryGridFit::FitClear(engine::Vec2 box, engine::Vec2 keepClear, int columns,
                                           int rows, float gapRatio, engine::Vec2 leastGap) {
    const Fit sides = FitCells({box.x - 2 * keepClear.x, box.y}, columns, rows, gapRatio, leastGap);
    const Fit ends = FitCells({box.x, box.y - 2 * keepClear.y}, columns, rows, gapRatio, leastGap);
    return ends.cell > sides.cell ? ends : sides;
}

MemoryGridFit::Fit MemoryGridFit::FitTurning(engine::Vec2 box, engine::Vec2 keepClear, int columns,
                                             int rows, float gapRatio, engine::Vec2 leastGap) {
    const Fit upright = FitClear(box, keepClear, columns, rows, gapRatio, leastGap);
    const Fit turned = FitClear(box, keepClear, rows, columns, gapRatio, leastGap);
    // A tenth bigger at least, so a nearly square screen keeps the layout as designed.
    return turned.cell > upright.cell * 1.1f ? turned : upright;
}

void MemoryGridFit::Apply() {
    auto* grid = object().GetBehaviour<engine::GridLayout>();
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!grid || !rect) return;
    const engine::RectF r = rect->rect();
    const Fit fit = FitTurning({r.width, r.height}, keepClear, columns, rows, gapRatio, leastGap);
    if (fit.cell <= 0) return;
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    // When turned, this is the layout's row count: 6x4 gets 4 columns, and its 24 cards run on
    // into 6 rows.
    grid->constraintCount = fit.columns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->cellSize = {fit.cell, fit.cell};
    grid->spacing = fit.gap;
}
