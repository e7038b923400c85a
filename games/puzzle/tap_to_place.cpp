#include "games/puzzle/tap_to_place.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_rules.h"

void TapToPlace::PieceTapped(GamePuzzlePiece& piece, engine::Vec2 screen) {
    if (piece.placed) {
        // A placed piece is part of the board: the tap is on the board.
        BoardTapped(screen);
        return;
    }
    if (lifted_.Is(&piece)) {
        PutDown();
        return;
    }
    Lift(piece);
}

void TapToPlace::BoardTapped(engine::Vec2 screen) {
    GamePuzzlePiece* piece = lifted_.get();
    if (!piece) return;
    lifted_ = nullptr;
    const engine::RectTransform* rect = piece->elementRect();
    const engine::SceneObject* parent = piece->object().parent();
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!rect || !parent || !camera) return piece->PutDown();
    // The tap in the board's space, where the pieces' places are.
    const engine::Vec3 world = camera->ScreenToWorldPoint(screen);
    const engine::Vec3 local = parent->worldToLocal().TransformPoint(world);
    const engine::Vec2 offset = engine::Vec2{local.x, local.y} - piece->rightPosition;
    if (puzzle::TapSendsHome(offset, rect->sizeOffset()))
        piece->GoToPlace();
    else
        piece->PutDown();
}

void TapToPlace::ElsewhereTapped() {
    PutDown();
}

void TapToPlace::DragStarted(GamePuzzlePiece& piece) {
    // The dragged piece goes where the finger takes it; another lifted one goes back.
    if (lifted_.Is(&piece))
        piece.SetGlow(false);
    else
        PutDown();
    lifted_ = nullptr;
}

void TapToPlace::Lift(GamePuzzlePiece& piece) {
    PutDown();
    lifted_ = &piece;
    piece.Lift();
}

void TapToPlace::PutDown() {
    if (GamePuzzlePiece* piece = lifted_.get()) piece->PutDown();
    lifted_ = nullptr;
}

void TapSurface::OnPointerClick(engine::PointerEventData& e) {
    TapToPlace* place = taps.get();
    if (!place) return;
    if (isBoard)
        place->BoardTapped(e.position);
    else
        place->ElsewhereTapped();
}
