/*
 * Offers the focus one target for each piece still to be placed: a rectangle the size of a cell,
 * centred where that piece belongs. Filled cells drop out because their pieces are skipped.
 */
#include "games/puzzle/board_cell_targets.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"

namespace {

// After the waiting pieces.
constexpr int kCellGroup = 1;

}  // namespace

void BoardCellTargets::AddFocusParts(std::vector<FocusTarget>& parts) const {
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!board || !camera) return;
    const puzzle::Grid grid = board->grid();
    const engine::RectF area = ScreenRectOf(runtime(), object());
    if (grid.columns <= 0 || grid.rows <= 0 || area.width <= 0) return;
    // An area of 1200 by 900 with four columns and three rows gives cells of 300 by 300.
    const engine::Vec2 cell{area.width / float(grid.columns), area.height / float(grid.rows)};
    for (std::size_t k = 0; k < board->pieces.size(); ++k) {
        const GamePuzzlePiece* piece = board->pieces[k].get();
        const engine::SceneObject* on = piece ? piece->object().parent() : nullptr;
        if (!on || piece->placed) continue;
        // A piece's place is the middle of its cell.
        const engine::Vec3 world =
            on->localToWorld().TransformPoint({piece->rightPosition.x, piece->rightPosition.y, 0});
        const engine::Vec2 at = camera->WorldToScreenPoint(world);
        FocusTarget t;
        // The index in `board->pieces`, not a running number of targets, so a cell keeps its part
        // while others are filled.
        t.part = int(k);
        t.rect = {at.x - cell.x / 2, at.y - cell.y / 2, cell.x, cell.y};
        t.tapAt = at;
        t.group = kCellGroup;
        parts.push_back(t);
    }
}
