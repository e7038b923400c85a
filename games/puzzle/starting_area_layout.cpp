/*
 * Fits the waiting pieces and the board to the current screen. SetPieces and the per-frame hooks
 * all go through Apply, which computes a new layout only when needed; WaitingPlace then turns a
 * slot of that layout into a world point.
 */
#include "games/puzzle/starting_area_layout.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

void StartingAreaLayout::SetPieces(int count, engine::Vec2 piece) {
    count_ = count;
    piece_ = piece;
    // No real screen has zero size, so this makes Apply lay out again even on an unchanged screen.
    laidOutFor_ = {0, 0};
    Apply();
}

std::optional<engine::Vec3> StartingAreaLayout::WaitingPlace(int slot) const {
    const auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!rect || slot < 0 || slot >= static_cast<int>(layout_.places.size())) return std::nullopt;
    const engine::RectF r = rect->rect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    engine::Vec3 c[4];  // bottom-left, top-left, top-right, bottom-right
    rect->GetWorldCorners(c);
    const engine::Vec2 at = layout_.places[static_cast<std::size_t>(slot)];
    // Places count from the centre, corners from bottom-left: on a width of 2000, x = -500 gives u
    // = 0.25.
    const float u = 0.5f + at.x / r.width, v = 0.5f + at.y / r.height;
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}

void StartingAreaLayout::Apply() {
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!rect) return;
    const engine::RectF screen = rect->rect();
    if (screen.width <= 0 || screen.height <= 0) return;
    const engine::Vec2 size{screen.width, screen.height};
    // Runs each frame, so an unchanged screen must stop here; changing margin, corner or frame
    // alone does not lay out again.
    if (size == laidOutFor_) return;
    laidOutFor_ = size;
    puzzle::WaitingSpace space;
    space.screen = size;
    space.margin = margin;
    space.corner = corner;
    space.piece = piece_;
    space.pieces = count_;
    // The frame lies outside the board's rectangle on both sides, hence twice.
    if (board) space.board = board->sizeOffset() + engine::Vec2{2 * frame, 2 * frame};
    layout_ = puzzle::LayOutWaiting(space);
    if (!board || layout_.scale <= 0) return;
    board->object().SetLocalScale({layout_.scale, layout_.scale, 1});
    board->SetAnchoredPosition(layout_.boardCentre);
}
