#pragma once
// Lays out the rectangle that the waiting pieces line up on (their left and right edges).
// On a screen taller than wide those columns would cover the board, so the rectangle turns a
// quarter: its left edge runs along the top of the screen and its right edge along the bottom.
#include "engine/core/behaviour.h"

class StartingAreaLayout : public engine::Behaviour {
  public:
    // Insets from the screen's edges to the lines the pieces' centres sit on, layout units.
    float side = 290, top = 440, bottom = 250;                    // wide screens: two columns
    float turnedSide = 150, turnedTop = 400, turnedBottom = 250;  // tall screens: two rows

    bool turned() const { return turned_; }

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    bool turned_ = false;
    bool applied_ = false;
};
