#pragma once
// One jigsaw piece: knows its place on the board and its place in the starting area, flies out
// when the game starts, follows the finger, and on release snaps into place (within the board's
// accept range) or flies back. When the screen is laid out anew (a turned phone) a waiting
// piece moves to its place in the new starting area and a held one stays under the finger.
// It tells its screen when it is tapped, dragged, placed and settled in; the screen counts.
#include <array>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

namespace engine {
class RectTransform;
}
class PuzzleMeshOverride;

// What a piece needs of the board it is dealt on.
struct PieceTable {
    engine::Handle<engine::RectTransform> startingArea;  // where the pieces wait
    engine::Handle<engine::RectTransform> board;         // where their places are
    float acceptRange = 100;     // how near its place a released piece snaps in
    engine::SpritePtr complete;  // a side's look once the neighbour across it is in
};

class GamePuzzlePiece : public UIBehaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::DragHandler {
  public:
    static constexpr float kFlyDuration = 0.8f;
    static constexpr float kSnapDuration = 0.2f;
    // A piece with its tabs, against its cell.
    static constexpr float kWithTabs = 1.4f;

    // Left, top, right, bottom.
    std::array<engine::Handle<PuzzleMeshOverride>, 4> sides;
    bool placed = false;
    engine::Vec2 startingPosition{};
    engine::Vec2 rightPosition{};
    float waitingScale = 0.6f;  // its size while it waits, set for the board's piece count

    engine::Handle<engine::SceneObject> glow;  // shown behind the piece while it is lifted
    // A waiting piece lifted by a tap stands this much larger than it waits.
    static constexpr float kLiftedGrowth = 1.3f;

    // A press and release without a drag, at a screen point.
    engine::Event<GamePuzzlePiece&, engine::Vec2> onTapped;
    // A press on the piece has become a drag.
    engine::Event<GamePuzzlePiece&> onDragStarted;
    // On its way into its place for good (released near it, or sent there).
    engine::Event<GamePuzzlePiece&> onPlaced;
    // In its place, its borders gone.
    engine::Event<GamePuzzlePiece&> onSettled;

    // Sends the piece to the `slot`-th waiting place of the starting area.
    void Init(const PieceTable& table, int slot, float minDelay);
    // Tap to place: lifted, it grows and glows where it waits; put down, it goes back to its
    // waiting place; sent to its place, it flies there and snaps in.
    void Lift();
    void PutDown();
    void GoToPlace();
    void SetGlow(bool on);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    bool held() const { return heldBy_.has_value(); }
    // The place taken among the waiting pieces.
    int slot() const { return slot_; }

  protected:
    void OnCreate() override;
    void OnLateFrame() override;

  private:
    void RemoveBorder();
    void EndTween();
    // Into its place on the board, in `seconds`: the snap, the sparkle and the end check.
    void Snap(float seconds);
    void FlyBack(float delay);
    // Where the piece waits in the starting area as it is laid out now, in anchored units.
    std::optional<engine::Vec2> WaitingPlace();
    // The world point under a screen point, through the camera.
    std::optional<engine::Vec3> WorldAt(engine::Vec2 screen) const;
    void FollowFinger();
    engine::Vec3 waitingSize() const { return {waitingScale, waitingScale, waitingScale}; }

    PieceTable table_;
    bool dealt_ = false;
    tween::InstanceHandle tween;       // the piece's way (out, back or into place)
    tween::InstanceHandle scaleTween;  // its growing or shrinking
    int slot_ = 0;
    std::optional<int> heldBy_;  // the pointer holding it
    bool dragged_ = false;       // this press has become a drag
    engine::Vec3 grab_{};        // from the finger to the piece's centre, world units
};
