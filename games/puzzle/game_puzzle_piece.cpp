/*
 * Moves one piece between its waiting place, the finger and its place on the board. Init deals it
 * out; from then on each late frame keeps it under the finger or at its waiting place until it is
 * placed. A release either reports a tap, snaps the piece in or sends it back, while Lift, PutDown
 * and GoToPlace do the same work without a drag. Running moves are ended before a new one starts,
 * so that two never pull at the piece together.
 */
#include "games/puzzle/game_puzzle_piece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/starting_area_layout.h"
#include "shell/focus_targets.h"
#include "shell/keeps_clear.h"

namespace {

const engine::Vec3 kFullSize{1, 1, 1};

// Applied to both halves of an edge once the pieces on either side are in place.
void ShowComplete(PuzzleMeshOverride& side, const engine::SpritePtr& complete) {
    side.border = 0;
    if (engine::UIImage* image = side.image()) image->SetSprite(complete);
    side.SetVerticesDirty();
    side.object().SetActive(true);
}

// A piece in its place lies on the board with its neighbours; a waiting one keeps clear of them.
void KeepClear(engine::SceneObject& piece, bool on) {
    if (auto* clear = piece.GetBehaviour<KeepsClear>()) clear->SetEnabled(on);
}

}  // namespace

// The link back lets RemoveBorder get from a matching side to the neighbour that owns it.
void GamePuzzlePiece::OnCreate() {
    UIBehaviour::OnCreate();
    for (auto& side : sides)
        if (side) side->gamePuzzlePiece = this;
}

// Call it while the piece lies at its place on the board, for that position becomes
// `rightPosition`. The table and the slot are stored first because WaitingPlace reads them.
void GamePuzzlePiece::Init(const PieceTable& table, int slot, float minDelay) {
    table_ = table;
    dealt_ = true;
    placed = false;
    KeepClear(object(), true);
    slot_ = slot;
    engine::RectTransform* rect = elementRect();
    if (!rect) return;
    rightPosition = rect->anchoredPosition();
    // With no waiting place to be had, the piece's own place serves, and it stays where it is.
    startingPosition = WaitingPlace().value_or(rightPosition);
    object().SetAsLastSibling();
    object().SetLocalScale(kFullSize);

    // With a minimum of 0.6 the pieces set off between 0.6 and 1.0 seconds from now, not all at
    // once. Move and shrink share the delay, so they run together.
    const float delay = minDelay + 0.4f * runtime().random().Value();
    tween::Config move = tween::NewConfig();
    move.Property(tween::Property::anchoredPosition, startingPosition)
        .Ease(tween::EaseType::SineEaseInOut)
        .Delay(delay);
    tween = tween::Start(&object(), kFlyDuration, move);
    tween::Config shrink = tween::NewConfig();
    shrink.Property(tween::Property::localScale, waitingSize())
        .Ease(tween::EaseType::SineEaseInOut)
        .Delay(delay);
    scaleTween = tween::Start(&object(), kFlyDuration, shrink);
}

// Finds where this piece's slot is now, as an anchored position. Gives nothing without a starting
// area, its layout or a place for the slot.
std::optional<engine::Vec2> GamePuzzlePiece::WaitingPlace() {
    engine::RectTransform* rect = elementRect();
    if (!table_.startingArea || !rect) return std::nullopt;
    const auto* waiting = table_.startingArea->object().GetBehaviour<StartingAreaLayout>();
    const std::optional<engine::Vec3> at = waiting ? waiting->WaitingPlace(slot_) : std::nullopt;
    if (!at) return std::nullopt;
    // The anchored position that puts the piece's centre on its world point.
    const engine::Vec2 was = rect->anchoredPosition();
    // The piece is put on the point for a moment to read the position, then set back, so nothing
    // is seen to move.
    object().SetPosition(*at);
    const engine::Vec2 place = rect->anchoredPosition();
    rect->SetAnchoredPosition(was);
    return place;
}

// Can be called at any time: handles that are empty or already removed are skipped.
void GamePuzzlePiece::EndTween() {
    for (tween::InstanceHandle* t : {&tween, &scaleTween})
        if (*t && !(*t)->removed()) (*t)->End(false, false);
}

std::optional<engine::Vec3> GamePuzzlePiece::WorldAt(engine::Vec2 screen) const {
    auto* camera = runtime().app().Find<engine::Camera>();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(screen);
}

void GamePuzzlePiece::OnLateFrame() {
    // Before Init there is no slot to follow, and a placed piece no longer belongs to the starting
    // area.
    if (placed || !dealt_) return;
    if (held()) {
        FollowFinger();
        return;
    }
    const std::optional<engine::Vec2> place = WaitingPlace();
    engine::RectTransform* rect = elementRect();
    // Differences under half a unit count as no change, so rounding does not cut a flight short.
    if (!place || !rect || (*place - startingPosition).Length() < 0.5f) return;
    // The starting area was laid out anew: wait in the new one, straight away.
    const bool flying = tween && !tween->removed();
    // A running flight still aims at the old place and has to end. A piece resting at its right
    // position without a flight is not moved; it only learns the new place.
    startingPosition = *place;
    if (flying) EndTween();
    if (flying || (rect->anchoredPosition() - rightPosition).Length() > 0.5f) {
        rect->SetAnchoredPosition(startingPosition);
        object().SetLocalScale(waitingSize());
    }
}

// Call only while the piece is held, as `heldBy_` is read unchecked. It runs without a drag event
// too, so a finger that rests keeps its piece when the board moves beneath it.
void GamePuzzlePiece::FollowFinger() {
    auto* input = runtime().app().Find<engine::Input>();
    const engine::PointerState* finger = input ? input->FindPointer(*heldBy_) : nullptr;
    if (!finger) return;
    if (const auto at = WorldAt(finger->position))
        object().SetPosition({at->x + grab_.x, at->y + grab_.y, object().position().z});
}

void GamePuzzlePiece::OnDrag(engine::PointerEventData& e) {
    if (placed || !held()) return;
    // OnPointerDown clears the flag, so the start of a drag is announced once per press.
    if (!dragged_) {
        dragged_ = true;
        onDragStarted.Invoke(*this);
    }
    // Where the finger is, not how far it went: the board may have been laid out anew since.
    if (const auto at = WorldAt(e.position))
        object().SetPosition({at->x + grab_.x, at->y + grab_.y, object().position().z});
}

void GamePuzzlePiece::OnPointerDown(engine::PointerEventData& e) {
    // A flight still running would pull the piece away from the finger.
    EndTween();
    object().SetAsLastSibling();
    dragged_ = false;
    if (!placed) {
        heldBy_ = e.pointerId;
        const engine::Vec3 here = object().position();
        const engine::Vec3 at = WorldAt(e.position).value_or(here);
        // Keeps the grabbed spot under the finger: a piece at x 5 touched at x 3 gives 2, so with
        // the finger at 7 the piece goes to 9. Without a camera the offset is zero.
        grab_ = {here.x - at.x, here.y - at.y, 0};
    }
    // The piece grows to its size on the board, so it can be compared with the gap it is held
    // over.
    scaleTween = tween::To(&object(), 0.3f, tween::Property::localScale, kFullSize,
                           tween::EaseType::SineEaseInOut);
}

void GamePuzzlePiece::OnPointerUp(engine::PointerEventData& e) {
    heldBy_.reset();
    // A press and release that never became a drag is a tap.
    if (e.eligibleForClick && !e.dragging && !dragged_) {
        // With no listener a tap is treated as a drop: the piece snaps in if near enough,
        // otherwise flies back.
        if (!onTapped.empty()) {
            onTapped.Invoke(*this, e.position);
            return;
        }
    }
    if (placed) return;
    EndTween();
    engine::RectTransform* rect = elementRect();
    if (!rect || !dealt_) return;
    const engine::Vec2 offset = rect->anchoredPosition() - rightPosition;
    const float dist = engine::Vec3(offset.x, offset.y, 0).Length();
    // The limit itself still counts: with a range of 100, an offset of 60 by 80 is exactly 100
    // away and is accepted.
    if (dist <= table_.acceptRange) {
        Snap(kSnapDuration);
        return;
    }
    FlyBack(0.1f);
}

// `placed` is set before the move begins, so dragging and OnLateFrame leave the piece alone on its
// way.
void GamePuzzlePiece::Snap(float seconds) {
    placed = true;
    KeepClear(object(), false);
    // In its place for good: nothing more to choose about it.
    if (!object().GetBehaviour<NotFocusable>()) object().AddBehaviour<NotFocusable>();
    onPlaced.Invoke(*this);
    engine::Handle<GamePuzzlePiece> self(this);
    tween::Config snap = tween::NewConfig();
    // A drop passes kSnapDuration itself and moves evenly; only a longer way in eases. The border
    // goes before onSettled is told, so listeners find the edges already joined.
    snap.Property(tween::Property::anchoredPosition, rightPosition)
        .Property(tween::Property::localScale, kFullSize)
        .Ease(seconds > kSnapDuration ? tween::EaseType::SineEaseInOut : tween::EaseType::Linear)
        .OnFinish([self] {
            if (self) self->RemoveBorder();
        })
        .OnFinish([self] {
            if (self) self->onSettled.Invoke(*self);
        });
    // The handle is not kept in `tween`, so a touch on the way, which calls EndTween, cannot stop
    // the piece from settling.
    tween::Start(&object(), seconds, snap);
}

// Place and size go back in one tween. The callers end older moves first, and `startingPosition`
// is kept up to date by OnLateFrame.
void GamePuzzlePiece::FlyBack(float delay) {
    tween::Config back = tween::NewConfig();
    back.Property(tween::Property::anchoredPosition, startingPosition)
        .Property(tween::Property::localScale, waitingSize())
        .Ease(tween::EaseType::SineEaseInOut)
        .Delay(delay);
    tween = tween::Start(&object(), kFlyDuration, back);
}

void GamePuzzlePiece::Lift() {
    if (placed) return;
    EndTween();
    SetGlow(true);
    // Grows from the waiting size but never beyond the full size.
    const float s = std::min(1.0f, waitingScale * kLiftedGrowth);
    scaleTween = tween::To(&object(), 0.2f, tween::Property::localScale, engine::Vec3{s, s, s},
                           tween::EaseType::SineEaseInOut);
}

// The glow goes off even for a placed piece; only the flight back is skipped.
void GamePuzzlePiece::PutDown() {
    SetGlow(false);
    if (placed) return;
    EndTween();
    FlyBack(0);
}

void GamePuzzlePiece::GoToPlace() {
    SetGlow(false);
    if (placed) return;
    EndTween();
    // A longer time than a drop gets, since the piece may come all the way from the starting area.
    Snap(kFlyDuration * 0.6f);
}

void GamePuzzlePiece::SetGlow(bool on) {
    if (glow) glow->SetActive(on);
}

// Rim edges are finished at once, shared ones only when the neighbour is placed too. So the first
// of two neighbours keeps its border, and the second to arrive changes both halves.
void GamePuzzlePiece::RemoveBorder() {
    const engine::SpritePtr& complete = table_.complete;
    for (auto& handle : sides) {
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
