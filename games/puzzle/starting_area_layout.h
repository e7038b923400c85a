#pragma once
// Lays out where the waiting pieces wait (waiting_rules.h) on the screen its rectangle fills,
// and scales and places the board so that none waits over it, each time the screen changes.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "games/puzzle/waiting_rules.h"

namespace engine {
class RectTransform;
}

class StartingAreaLayout : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> board;  // scaled and placed to leave the pieces room
    float margin = 60;   // kept free at the screen's edges and round the board, layout units
    float corner = 340;  // the corner buttons' room from the top edge and the sides
    float frame = 0;     // the board's frame, outside its rectangle

    // `count` pieces wait, each `piece` large at the board's full size, its tabs included.
    // Laid out at once.
    void SetPieces(int count, engine::Vec2 piece);
    // The world point where the piece taken `slot`-th waits, as laid out now.
    std::optional<engine::Vec3> WaitingPlace(int slot) const;
    const puzzle::WaitingLayout& layout() const { return layout_; }

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    int count_ = 0;
    engine::Vec2 piece_{0, 0};
    engine::Vec2 laidOutFor_{0, 0};  // the screen the layout is for
    puzzle::WaitingLayout layout_;
};
