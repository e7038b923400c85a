/*
 * Computes sizes, scales and column counts from plain numbers, without touching any scene object.
 * GridSize and FitScale are the base: ChooseColumns tries column counts with them, and
 * FloorColumns corrects its answer where one column came out. ScrollingColumns looks at the width
 * alone, since its height may grow. Empty or negative sizes are caught first, so no division by
 * zero follows.
 */
#include "shell/layout_rules.h"

#include <algorithm>
#include <cmath>

namespace layout {

engine::Vec2 CoverSize(engine::Vec2 area, float aspect) {
    if (aspect <= 0 || area.x <= 0 || area.y <= 0) return area;
    // An area of 1600 x 800 is wider than aspect 1.6, so the width is kept and the height grows to
    // 1000.
    if (area.x / area.y > aspect) return {area.x, area.x / aspect};
    return {area.y * aspect, area.y};
}

float FitScale(engine::Vec2 content, engine::Vec2 area, float largest) {
    if (content.x <= 0 || content.y <= 0 || area.x <= 0 || area.y <= 0) return 0;
    return std::min({largest, area.x / content.x, area.y / content.y});
}

Insets TitleBand(float width, float needed, float corner, float edge, bool rightCornerFree) {
    if (!rightCornerFree || needed <= width - 2 * corner) return {corner, corner};
    // With width 1000, corner 150 and a title of 800, the right inset is 50, or `edge` if that is
    // larger.
    return {corner, std::max(edge, width - corner - needed)};
}

engine::Vec2 GridSize(int count, int columns, engine::Vec2 cell, engine::Vec2 spacing) {
    if (count < 1 || columns < 1) return {0, 0};
    const int rows = (count + columns - 1) / columns;
    return {columns * cell.x + (columns - 1) * spacing.x, rows * cell.y + (rows - 1) * spacing.y};
}

int BalancedColumns(int count, int columns) {
    if (count < 1 || columns < 1) return std::max(columns, 1);
    const int rows = (count + columns - 1) / columns;
    // Both divisions round up: 7 cells in 5 columns make 2 rows, and 2 rows need only 4 columns,
    // giving 4 + 3.
    return (count + rows - 1) / rows;
}

Columns ChooseColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, engine::Vec2 area,
                      int designedColumns) {
    if (count < 1 || cell.x <= 0 || cell.y <= 0 || area.x <= 0 || area.y <= 0) return {1, 0};
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: width
    // 320, cell 100 and gap 10 give 330 / 110 = 3 columns.
    const int designed =
        designedColumns > 0
            ? std::min(designedColumns, count)
            : std::clamp(int(std::floor((area.x + spacing.x) / (cell.x + spacing.x))), 1, count);
    const engine::Vec2 size = GridSize(count, designed, cell, spacing);
    if (size.x <= area.x && size.y <= area.y) return {BalancedColumns(count, designed), 1};
    Columns best{1, 0};
    for (int columns = 1; columns <= count; ++columns) {
        // The huge limit lets scales pass 1, so grids that fit are still ranked by the room they
        // leave; the result is capped at 1 below.
        const float s = FitScale(GridSize(count, columns, cell, spacing), area, 1e9f);
        // The small margin lets fewer columns win a tie, whatever the rounding.
        if (s > best.scale * 1.0001f) best = {columns, s};
    }
    // Fewer columns in as many rows are narrower, so they fit at least as well.
    return {BalancedColumns(count, best.columns), std::min(best.scale, 1.0f)};
}

Columns FloorColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, engine::Vec2 area,
                     int designedColumns, float floor) {
    const Columns chosen = ChooseColumns(count, cell, spacing, area, designedColumns);
    if (chosen.columns != 1 || count < 2 || chosen.scale <= 0) return chosen;
    const float two = std::min(1.0f, FitScale(GridSize(count, 2, cell, spacing), area, 1e9f));
    if (two * std::min(cell.x, cell.y) < floor) return chosen;
    return {2, two};
}

Columns ScrollingColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, float width,
                         float floor) {
    if (count < 1 || cell.x <= 0 || cell.y <= 0 || width <= 0) return {1, 0};
    const int atFullSize =
        std::clamp(int(std::floor((width + spacing.x) / (cell.x + spacing.x))), 1, count);
    if (atFullSize > 1) return {BalancedColumns(count, atFullSize), 1};
    const float alone = std::min(1.0f, width / cell.x);
    if (count == 1) return {1, alone};
    // Cells and gap shrink together: width 300, cell 200 and gap 20 give 300 / 420 = 0.71, so a
    // square cell ends up about 143 wide.
    const float two = std::min(1.0f, width / (2 * cell.x + spacing.x));
    if (two * std::min(cell.x, cell.y) >= floor) return {2, two};
    return {1, alone};
}

}  // namespace layout
