#pragma once
// One jigsaw piece: knows its place on the board and where it waits, flies out when the game
// starts, follows the finger, and on release snaps into place (within the board's accept range)
// or flies back.
#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "shell/behaviour_extended.h"
#include "tween/night_tween.h"

class GamePuzzle;
class PuzzleMeshOverride;

class GamePuzzlePiece : public BehaviourExtended,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::DragHandler {
  public:
    static constexpr float kWaitingScale = 0.6f;
    static constexpr float kFlyDuration = 0.8f;
    static constexpr float kSnapDuration = 0.2f;

    // Left, top, right, bottom.
    std::array<engine::Handle<PuzzleMeshOverride>, 4> pieces;
    engine::RectF uvRect{};  // not read by the running game
    float border = 1;        // not read by the running game
    bool placed = false;
    engine::Vec2 startingPosition{};
    engine::Vec2 rightPosition{};
    engine::Handle<GamePuzzle> gamePuzzle;

    void Init(GamePuzzle* _gamePuzzle, engine::Vec3 startingPos, float minDelay);
    void EmitMatchParticle();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

  protected:
    void OnCreated() override;

  private:
    void RemoveBorder();
    void EndTween();
    int ScreenHeight() const;

    NightTween::InstanceHandle tween;
};
