#pragma once
// The rules every screen lays out by, as pure functions of the free area's shape: content
// scaled to fit it, grids that take their columns from it, and backgrounds that cover the
// screen keeping their aspect.
#include "engine/core/math.h"

namespace layout {

// The smallest size of the given aspect (width over height) that covers the area: a
// background scaled so, centred, crops its overflow and is never stretched.
engine::Vec2 CoverSize(engine::Vec2 area, float aspect);
// The scale that fits content into the area, at most `largest`; 0 for an empty area.
float FitScale(engine::Vec2 content, engine::Vec2 area, float largest = 1);

// A band's insets from the left and right sides of its parent.
struct Insets {
    float left = 0, right = 0;
};
// The band a screen's title takes across a screen `width` wide, keeping `corner` clear of each
// side for the corner buttons: centred between them while the title (`needed` wide at full size)
// fits there; otherwise, with the right corner free, it runs from the left button towards the
// right side, only as far as the title needs, up to `edge` from it: a long word or a narrow
// screen keeps the title large rather than small and centred.
Insets TitleBand(float width, float needed, float corner, float edge, bool rightCornerFree);

// The size `count` cells take in rows of `columns`, with `spacing` between them.
engine::Vec2 GridSize(int count, int columns, engine::Vec2 cell, engine::Vec2 spacing);

// The fewest columns that keep the rows `columns` make for `count` cells: the last row as full as
// it can be, never one cell alone under a long row (11 in 6 + 5, not 10 + 1).
int BalancedColumns(int count, int columns);

struct Columns {
    int columns = 1;
    float scale = 1;  // at most 1
};
// The columns for `count` cells in an area: the designed columns (0: as many as fit the width
// at full size) when every row then fits too, so a screen of the designed shape keeps its
// layout; otherwise the columns that need the least shrinking, and that shrinking. Either way
// the rows are balanced (BalancedColumns).
Columns ChooseColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, engine::Vec2 area,
                      int designedColumns = 0);

// ChooseColumns, but never one column where two fit with a cell's smaller side at `floor` or
// more: a row of two choices rather than a tower the child has to look down.
Columns FloorColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, engine::Vec2 area,
                     int designedColumns, float floor);

// The columns for a grid that scrolls down, `width` wide: as many as fit at full size; where that
// is one, two shrunk to the width (spacing with them) while a cell's smaller side stays at
// `floor` or more, since a tall phone shows twice as many choices a screen that way. A cell wider
// than the width, alone, shrinks to it. Rows balanced.
Columns ScrollingColumns(int count, engine::Vec2 cell, engine::Vec2 spacing, float width,
                         float floor);

}  // namespace layout
