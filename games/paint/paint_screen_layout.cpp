/*
 * Fits the sheet, buttons and palette to the object's current rectangle, on creation and again
 * every late frame. Apply remembers the buttons' horizontal offsets, then hands over to Wide or
 * Tall, which scale the sheet first and give the tools what is left. The shape can change between
 * frames, so each branch must set again whatever the other one moved.
 */
#include "games/paint/paint_screen_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"

namespace {

// Skips differences up to 0.0001, so the per-frame pass does not keep writing an unchanged scale.
void Scale(engine::RectTransform& r, float s) {
    if (std::fabs(r.object().localScale().x - s) > 1e-4f) r.object().SetLocalScale({s, s, 1});
}

}  // namespace

void PaintScreenLayout::Apply() {
    auto* own = object().GetBehaviour<engine::RectTransform>();
    if (!own || !sheet || !tools || !palette) return;
    // Read before any placement, because Tall writes positions with column / 2 added; reading them
    // back each frame would push the buttons further right every time. An empty handle stores 0 to
    // keep the indices matched.
    if (buttonX_.size() != buttons.size()) {
        buttonX_.clear();
        for (const auto& b : buttons) buttonX_.push_back(b ? b->anchoredPosition().x : 0);
    }
    const engine::RectF r = own->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // A square screen counts as wide.
    tall_ = r.height > r.width;
    if (tall_)
        Tall({r.width, r.height});
    else
        Wide({r.width, r.height});
}

void PaintScreenLayout::Wide(engine::Vec2 screen) {
    // With the default sizes a 2400 by 1200 screen has room 1514 but height for 1080, so the sheet
    // is drawn 1080 wide and 217 is spare on each side.
    const float room = screen.x - sheetLeft - gap - column - edge;
    const float s = std::clamp(std::min(room, screen.y - 2 * edge) / sheetSize, 0.1f, 1.0f);
    // Width the sheet leaves over (a very wide screen) goes to both sides, so the sheet and its
    // tools stay together in the middle rather than with an empty band between them.
    const float spare = std::max(0.0f, room - s * sheetSize) / 2;
    engine::SetPlacement(*sheet, {0, 0.5f}, {0, 0.5f}, {sheetLeft + spare + s * sheetSize / 2, 0},
                         {sheetSize, sheetSize});
    Scale(*sheet, s);
    engine::SetPlacement(*tools, {1, 0}, {1, 1}, {-edge - spare - column / 2, 0},
                         {column, -2 * edge});
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            engine::SetPlacement(*buttons[i], {0.5f, 1}, {0.5f, 1},
                                 {buttonX_[i], buttons[i]->anchoredPosition().y},
                                 buttons[i]->sizeDelta());
    engine::SetPlacement(*palette, {0, 0}, {1, 1}, {0, -buttonsHeight / 2}, {0, -buttonsHeight});
    // Undoes the shrinking and the extra columns that Tall may have left.
    Scale(*palette, 1);
    if (paletteGrid) paletteGrid->constraintCount = 1;
}

void PaintScreenLayout::Tall(engine::Vec2 screen) {
    const float below = buttonsHeight + gap + edge;  // the least the tools band needs
    // With the default sizes a 1080 by 2340 screen allows 960 across and 1480 down, so the sheet
    // is 960 wide and the band below gets 980.
    const float s = std::clamp(
        std::min(screen.x - 2 * edge, screen.y - topClear - below) / sheetSize, 0.1f, 1.0f);
    const float side = s * sheetSize;
    engine::SetPlacement(*sheet, {0.5f, 1}, {0.5f, 1}, {0, -topClear - side / 2},
                         {sheetSize, sheetSize});
    Scale(*sheet, s);
    const float band = std::max(buttonsHeight, screen.y - topClear - side - gap - edge);
    engine::SetPlacement(*tools, {0, 0}, {1, 0}, {0, edge + band / 2}, {-2 * edge, band});
    // Here the buttons hang from the left edge, so half a column is added to each offset: 0
    // becomes 235 with the default column.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            engine::SetPlacement(*buttons[i], {0, 1}, {0, 1},
                                 {column / 2 + buttonX_[i], buttons[i]->anchoredPosition().y},
                                 buttons[i]->sizeDelta());
    const engine::Vec2 area{screen.x - 2 * edge - column - gap, band};
    if (!paletteGrid) {
        engine::SetPlacement(*palette, {0, 0}, {1, 1}, {(column + gap) / 2, 0},
                             {-(column + gap), 0});
        return;
    }
    // Every color at once: the columns that need the least shrinking of the whole frame.
    const engine::Vec2 inset{2 * paletteInset, 2 * paletteInset};
    // The inset is taken off the area because the columns hold cells alone; the frame adds it back
    // below.
    const int columns = layout::ChooseColumns(paletteShown, paletteGrid->cellSize,
                                              paletteGrid->spacing, area - inset, 1)
                            .columns;
    const engine::Vec2 frame =
        layout::GridSize(paletteShown, columns, paletteGrid->cellSize, paletteGrid->spacing) +
        inset;
    paletteGrid->constraintCount = columns;
    engine::SetPlacement(*palette, {0.5f, 0.5f}, {0.5f, 0.5f}, {(column + gap) / 2, 0}, frame);
    // The smaller ratio makes the frame fit in both directions, and the 1 stops it from growing.
    Scale(*palette, std::min({1.0f, area.x / frame.x, area.y / frame.y}));
}
