#pragma once
// Lays out the rectangle that the waiting pieces line up on (their left and right edges).
// On a screen taller than wide those columns would cover the board, so the rectangle turns a
// quarter: its left edge runs along the top of the screen and its right edge along the bottom.
// The board shrinks to the room the waiting pieces leave it, so none waits over it.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

class StartingAreaLayout : public engine::Behaviour {
  public:
    // Insets from the screen's edges to the lines the pieces' centres sit on, layout units.
    float side = 290, top = 440, bottom = 250;                    // wide screens: two columns
    float turnedSide = 150, turnedTop = 400, turnedBottom = 250;  // tall screens: two rows
    engine::Handle<engine::RectTransform> board;  // scaled to fit between the waiting pieces
    float pieceRoom = 170;  // from a waiting piece's centre to its far edge, tabs included
    float edge = 60;        // kept free at the screen's edges

    // Waiting pieces this much larger than a twelve-piece puzzle's: the lines they wait on
    // move in by the extra room, and the board leaves it them. Laid out at once.
    void SetGrowth(float growth);
    float growth() const { return growth_; }

    // The board's scale for a screen (layout units) and a board size: as large as fits
    // between the lines of waiting pieces, at most 1.
    float BoardScale(engine::Vec2 screen, engine::Vec2 boardSize) const;

    bool turned() const { return turned_; }

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    float Room() const { return pieceRoom * growth_; }
    float Extra() const { return pieceRoom * (growth_ - 1); }
    float growth_ = 1;
    bool turned_ = false;
    bool applied_ = false;
};
