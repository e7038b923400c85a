/*
 * Places the painting screen's sheet, tools, palette, save button and current-choice display for
 * the screen's shape. Apply checks the parts it cannot do without and hands over to Wide or Tall,
 * which share out the space and leave the last of it to Palette. Positions are centres measured
 * from the bottom-left, so both work downwards by subtracting from the top. Sheet and palette keep
 * their natural size and are scaled to fit.
 */
#include "games/paint/paint_screen_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"
#include "shell/touch_floor.h"

namespace {

// Leaves a scale that is already right untouched, so repeated layouts do not set it anew.
// Comparing x is enough, as x and y are set alike.
void Scale(engine::RectTransform& r, float s) {
    if (std::fabs(r.object().localScale().x - s) > 1e-4f) r.object().SetLocalScale({s, s, 1});
}

// Places a rectangle by its centre, measured from the screen's bottom-left.
void At(engine::RectTransform& r, engine::Vec2 centre, engine::Vec2 size) {
    engine::SetPlacement(r, {0, 0}, {0, 0}, centre, size);
}

}  // namespace

// Counts the active children, so the palette's shape follows what it shows at the moment, colours
// or stamps.
int PaintScreenLayout::Choices() const {
    if (!paletteGrid) return 0;
    int n = 0;
    for (const auto& child : paletteGrid->object().children())
        if (child->activeSelf() && child->GetBehaviour<engine::RectTransform>()) ++n;
    return n;
}

void PaintScreenLayout::PlaceSave(engine::Vec2 centre, float size) {
    if (!save) return;
    At(*save, centre, {size, size});
    if (saveNote) {
        const engine::Vec2 note{std::max(3 * size, 700.0f), 260};
        const engine::RectF screen = object().GetBehaviour<engine::RectTransform>()->rect();
        // Keeps the note within the screen's edges when the button sits near a side. With edge 40,
        // a screen 1000 wide and a note of 700, a button at x = 900 gets its note centred at 610.
        const float x = std::clamp(centre.x, edge + note.x / 2, screen.width - edge - note.x / 2);
        At(*saveNote, {x, centre.y - size / 2 - note.y / 2}, note);
    }
}

void PaintScreenLayout::Apply() {
    auto* own = object().GetBehaviour<engine::RectTransform>();
    if (!own || !sheet || !palette || !paletteGrid) return;
    const engine::RectF r = own->rect();
    // Before the rectangle has a size there is nothing to share out, and everything stays where it
    // was.
    if (r.width <= 0 || r.height <= 0) return;
    // A square screen counts as wide.
    tall_ = r.height > r.width;
    if (tall_)
        Tall({r.width, r.height});
    else
        Wide({r.width, r.height});
}

// Fits the palette into area, centred on at, and returns the size it takes up once scaled. A frame
// of 800 x 400 in an area of 600 x 400 is scaled by 0.75 and takes 600 x 300.
engine::Vec2 PaintScreenLayout::Palette(int columns, engine::Vec2 area, engine::Vec2 at) {
    const int count = std::max(1, Choices());
    paletteGrid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    paletteGrid->constraintCount = columns;
    const engine::Vec2 inset{2 * paletteInset, 2 * paletteInset};
    const engine::Vec2 frame =
        layout::GridSize(count, columns, paletteGrid->cellSize, paletteGrid->spacing) + inset;
    // Never enlarges. The lower limit keeps the scale positive even when the area left over is
    // zero or negative.
    const float s = std::max(0.05f, std::min({1.0f, area.x / frame.x, area.y / frame.y}));
    At(*palette, at, frame);
    Scale(*palette, s);
    return frame * s;
}

// From left to right: tools, sheet, then a column with the save button, the current choice and the
// palette.
void PaintScreenLayout::Wide(engine::Vec2 screen) {
    const float floor = layout::TouchFloorUnits(runtime(), layout::Hands::Child);
    const int n = int(tools.size());
    // One column of tools where they keep a comfortable size, two where the screen is low.
    const float room = screen.y - topClear - edge;
    int columns = 1;
    float step = std::min(toolSize + toolGap, room / float(std::max(n, 1)));
    // With toolSize 160, toolGap 20 and a floor of 100, a tool must keep 120. Seven tools in a
    // room of 900 get a step of about 128 and so a tool of 108; two columns of four rows bring
    // back the full 160.
    if (step - toolGap < std::max(floor * 1.1f, toolSize * 0.75f)) {
        columns = 2;
        step = std::min(toolSize + toolGap, room / float((n + 1) / 2));
    }
    const float tool = step - toolGap;
    const float toolsWidth = float(columns) * step - toolGap;
    // Colours in two columns, the stamps (twice as many) in three, in the same width.
    const int paletteColumns = Choices() > 10 ? 3 : 2;
    // Sized for two columns in either case; three columns make a wider frame, which Palette scales
    // down.
    const float paletteWidth =
        2 * paletteGrid->cellSize.x + paletteGrid->spacing.x + 2 * paletteInset;
    const float side = std::clamp(
        std::min(screen.y - 2 * edge, screen.x - 2 * edge - toolsWidth - paletteWidth - 2 * gap),
        0.1f * sheetSize, sheetSize);
    // Width the sheet cannot use is halved to both sides, so the whole group sits in the middle.
    // It is 0 when the sheet was held at its least size.
    const float spare =
        std::max(0.0f, screen.x - 2 * edge - toolsWidth - paletteWidth - 2 * gap - side);
    const float left = edge + spare / 2;
    for (int i = 0; i < n; ++i) {
        // A missing tool leaves its slot empty and the others keep their places.
        if (!tools[std::size_t(i)]) continue;
        const int col = columns == 1 ? 0 : i % 2, row = columns == 1 ? i : i / 2;
        At(*tools[std::size_t(i)],
           {left + tool / 2 + float(col) * step,
            screen.y - topClear - tool / 2 - float(row) * step},
           {tool, tool});
    }
    const float sheetX = left + toolsWidth + gap + side / 2;
    At(*sheet, {sheetX, screen.y / 2}, {sheetSize, sheetSize});
    Scale(*sheet, side / sheetSize);
    const float paletteX = sheetX + side / 2 + gap + paletteWidth / 2;
    float top = screen.y - edge;
    PlaceSave({paletteX, top - tool / 2}, tool);
    // From here top runs down the right-hand column. The save button's room is kept even without
    // one, the current choice's is not.
    top -= tool + gap;
    if (current) {
        const float c = std::min(currentSize, paletteWidth);
        At(*current, {paletteX, top - c / 2}, {c, c});
        top -= c + gap;
    }
    Palette(paletteColumns, {paletteWidth, top - edge}, {paletteX, (top + edge) / 2});
}

// From top to bottom: sheet, two rows of tools, then a band with the current choice on the left
// and the palette beside it.
void PaintScreenLayout::Tall(engine::Vec2 screen) {
    const int n = int(tools.size()) + (save ? 1 : 0);
    const float width = screen.x - 2 * edge;
    // The tools in two rows under the sheet, the tick last.
    const int perRow = std::max(1, (n + 1) / 2);
    // A row has one gap fewer than tools, hence the added toolGap. With width 1000, gap 20 and
    // five per row the step is 1020 / 5 = 204, and five tools of 184 with four gaps fill 1000
    // exactly.
    const float step = std::min(toolSize + toolGap, (width + toolGap) / float(perRow));
    const float tool = step - toolGap;
    const float toolsHeight = 2 * step - toolGap;
    // What the palette needs at the least: its rows at the touch floor, with some room.
    const float paletteLeast =
        std::max(360.0f, 3 * layout::TouchFloorUnits(runtime(), layout::Hands::Child));
    const float side = std::clamp(
        std::min(width, screen.y - topClear - toolsHeight - paletteLeast - 2 * gap - edge),
        0.1f * sheetSize, sheetSize);
    At(*sheet, {screen.x / 2, screen.y - topClear - side / 2}, {sheetSize, sheetSize});
    Scale(*sheet, side / sheetSize);
    float y = screen.y - topClear - side - gap;
    const float rowWidth = float(perRow) * step - toolGap;
    for (int i = 0; i < n; ++i) {
        const int col = i % perRow, row = i / perRow;
        const engine::Vec2 at{screen.x / 2 - rowWidth / 2 + tool / 2 + float(col) * step,
                              y - tool / 2 - float(row) * step};
        // The slot after the last tool exists when there is a save button, since n counts it.
        if (std::size_t(i) == tools.size())
            PlaceSave(at, tool);
        else if (tools[std::size_t(i)])
            At(*tools[std::size_t(i)], at, {tool, tool});
    }
    y -= toolsHeight + gap;
    const float band = std::max(1.0f, y - edge);
    float left = edge;
    if (current) {
        // At most a quarter of the width, so the palette keeps the larger share of the band.
        const float c = std::min({currentSize, band, width / 4});
        At(*current, {left + c / 2, edge + band / 2}, {c, c});
        left += c + gap;
    }
    // Colours in two rows, the stamps in three.
    const int count = std::max(1, Choices());
    const int rows = count > 10 ? 3 : 2;
    // Rounds up so that the last choices get a column: 10 colours make 5 columns in two rows, 13
    // stamps make 5 in three.
    const int columns = (count + rows - 1) / rows;
    const float area = screen.x - edge - left;
    Palette(columns, {area, band}, {left + area / 2, edge + band / 2});
}
