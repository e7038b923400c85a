#include "games/puzzle/game_puzzle_piece.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/puzzle_rules.h"

namespace {

const engine::Vec3 kFullSize{1, 1, 1};
const engine::Vec3 kWaitingSize{GamePuzzlePiece::kWaitingScale, GamePuzzlePiece::kWaitingScale,
                                GamePuzzlePiece::kWaitingScale};

void ShowComplete(PuzzleMeshOverride& side, const engine::SpritePtr& complete) {
    side.border = 0;
    if (engine::UIImage* image = side.image()) image->SetSprite(complete);
    side.SetVerticesDirty();
    side.object().SetActive(true);
}

}  // namespace

void GamePuzzlePiece::OnCreated() {
    BehaviourExtended::OnCreated();
    for (auto& side : pieces)
        if (side) side->gamePuzzlePiece = this;
}

void GamePuzzlePiece::Init(GamePuzzle* _gamePuzzle, engine::Vec3 startingPos, float minDelay) {
    gamePuzzle = _gamePuzzle;
    placed = false;
    engine::RectTransform* rect = elementRect();
    if (!rect) return;
    rightPosition = rect->anchoredPosition();
    object().SetPosition(startingPos);
    startingPosition = rect->anchoredPosition();
    object().SetAsLastSibling();
    object().SetLocalScale(kFullSize);
    rect->SetAnchoredPosition(rightPosition);

    const float delay = minDelay + 0.4f * runtime().random().Value();
    NT::Config move = NT::NewConfig();
    move.Property(NT::Property::anchoredPosition, startingPosition)
        .Ease(NT::EaseType::SineEaseInOut)
        .Delay(delay);
    NightTween::Create(&object(), kFlyDuration, move);
    NT::Config shrink = NT::NewConfig();
    shrink.Property(NT::Property::localScale, kWaitingSize)
        .Ease(NT::EaseType::SineEaseInOut)
        .Delay(delay);
    NightTween::Create(&object(), kFlyDuration, shrink);
}

void GamePuzzlePiece::EndTween() {
    if (tween && !tween->removed()) tween->End(false, false);
}

int GamePuzzlePiece::ScreenHeight() const {
    if (auto* input = runtime().Service<engine::Input>(); input && input->screenHeight() > 0)
        return input->screenHeight();
    if (auto* camera = runtime().Service<engine::Camera>()) return camera->screenHeight();
    return 0;
}

void GamePuzzlePiece::OnDrag(engine::PointerEventData& e) {
    if (placed) return;
    engine::RectTransform* rect = elementRect();
    if (!rect) return;
    // The board shrinks to fit narrow screens; the piece still keeps under the finger.
    const engine::SceneObject* board = object().parent();
    const float scale = board ? std::fabs(board->lossyScale().x) : 1;
    const engine::Vec2 delta = puzzle::DragToLayout(e.delta, ScreenHeight());
    rect->SetAnchoredPosition(rect->anchoredPosition() + (scale > 0 ? delta / scale : delta));
}

void GamePuzzlePiece::OnPointerDown(engine::PointerEventData&) {
    EndTween();
    object().SetAsLastSibling();
    tween = NightTween::Create(&object(), 0.3f, NT::Property::localScale, kFullSize,
                               NT::EaseType::SineEaseInOut);
}

void GamePuzzlePiece::OnPointerUp(engine::PointerEventData&) {
    if (placed) return;
    EndTween();
    engine::RectTransform* rect = elementRect();
    GamePuzzle* board = gamePuzzle.get();
    if (!rect || !board) return;
    const engine::Vec2 offset = rect->anchoredPosition() - rightPosition;
    const float dist = engine::Vec3(offset.x, offset.y, 0).Length();
    if (dist <= board->acceptRange) {
        placed = true;
        board->piecesPlaced += 1;
        engine::Handle<GamePuzzlePiece> self(this);
        NT::Config snap = NT::NewConfig();
        snap.Property(NT::Property::anchoredPosition, rightPosition)
            .Property(NT::Property::localScale, kFullSize)
            .Ease(NT::EaseType::Linear)
            .OnFinish([self] {
                if (self) self->RemoveBorder();
            })
            .OnFinish([self] {
                if (self) self->EmitMatchParticle();
            })
            .OnFinish([self] {
                if (self && self->gamePuzzle) self->gamePuzzle->CheckEndConditions();
            });
        NightTween::Create(&object(), kSnapDuration, snap);
        return;
    }
    NT::Config back = NT::NewConfig();
    back.Property(NT::Property::anchoredPosition, startingPosition)
        .Property(NT::Property::localScale, kWaitingSize)
        .Ease(NT::EaseType::SineEaseInOut)
        .Delay(0.1f);
    tween = NightTween::Create(&object(), kFlyDuration, back);
}

void GamePuzzlePiece::EmitMatchParticle() {
    GamePuzzle* board = gamePuzzle.get();
    engine::ParticleSystem* particle = board ? board->matchParticle.get() : nullptr;
    if (!particle) return;
    particle->object().SetPosition(object().position());
    // A new burst even when the last one is still going.
    particle->Stop();
    particle->Play();
}

void GamePuzzlePiece::RemoveBorder() {
    GamePuzzle* board = gamePuzzle.get();
    const engine::SpritePtr complete = board ? board->pieceComplete : nullptr;
    for (auto& handle : pieces) {
        PuzzleMeshOverride* side = handle.get();
        if (!side) continue;
        if (!side->match) {
            side->border = 0;
            side->SetVerticesDirty();
            side->object().SetActive(true);
            continue;
        }
        GamePuzzlePiece* neighbour = side->match->gamePuzzlePiece.get();
        if (!neighbour || !neighbour->placed) continue;
        ShowComplete(*side, complete);
        ShowComplete(*side->match, complete);
    }
}
