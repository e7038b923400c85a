#pragma once
// One jigsaw piece: knows its place on the board and its place in the starting area, flies out
// when the game starts, follows the finger, and on release snaps into place (within the board's
// accept range) or flies back. When the screen is laid out anew (a turned phone) a waiting
// piece moves to its place in the new starting area and a held one stays under the finger.
#include <array>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

class GamePuzzle;
class PuzzleMeshOverride;
class TapToPlace;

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
    engine::Handle<GamePuzzle> gamePuzzle;
    float waitingScale = 0.6f;  // its size while it waits, set for the board's piece count

    engine::Handle<engine::SceneObject> glow;  // shown behind the piece while it is lifted
    // A waiting piece lifted by a tap stands this much larger than it waits.
    static constexpr float kLiftedGrowth = 1.3f;

    // Sends the piece to waiting place `slot` of `slots` in the starting area.
    void Init(GamePuzzle* puzzleScreen, int slot, int slots, float minDelay);
    // Tap to place: lifted, it grows and glows where it waits; put down, it goes back to its
    // waiting place; sent to its place, it flies there and snaps in.
    void Lift();
    void PutDown();
    void GoToPlace();
    void SetGlow(bool on);
    void EmitMatchParticle();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    bool held() const { return heldBy_.has_value(); }
    // The place taken among the waiting pieces, and how far in from its edge it steps there.
    int slot() const { return slot_; }
    float stagger() const { return stagger_; }

  protected:
    void OnCreate() override;
    void OnLateFrame() override;

  private:
    void RemoveBorder();
    void EndTween();
    // Into its place on the board, in `seconds`: the snap, the sparkle and the end check.
    void Snap(float seconds);
    void FlyBack(float delay);
    TapToPlace* Taps() const;
    // Where the piece waits in the starting area as it is laid out now, in anchored units.
    std::optional<engine::Vec2> WaitingPlace();
    // How far this piece steps in from its edge of the starting area (puzzle::StaggerStep),
    // world units: where its edge is crowded and the board leaves room.
    float StaggerOn(const engine::Vec3 corners[4]);
    float stagger_ = 0;
    // The world point under a screen point, through the camera.
    std::optional<engine::Vec3> WorldAt(engine::Vec2 screen) const;
    void FollowFinger();
    engine::Vec3 waitingSize() const { return {waitingScale, waitingScale, waitingScale}; }

    tween::InstanceHandle tween;       // the piece's way (out, back or into place)
    tween::InstanceHandle scaleTween;  // its growing or shrinking
    int slot_ = 0, slots_ = 1;
    std::optional<int> heldBy_;  // the pointer holding it
    bool dragged_ = false;       // this press has become a drag
    engine::Vec3 grab_{};        // from the finger to the piece's centre, world units
};
