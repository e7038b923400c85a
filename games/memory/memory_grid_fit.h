#pragma once
// Sizes the cells of a memory layout's grid so that its columns and rows of square cards fill
// the container's rectangle as far as they can, with the same gap between every two cards. The
// grid turns (columns for rows) where that gives bigger cards: 6x4 becomes 4x6 upright.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class MemoryGridFit : public engine::Behaviour {
  public:
    int columns = 1;
    int rows = 1;
    float gapRatio = 0.14f;  // the gap between cards, as a part of a card's side
    // Room for the corner buttons: the cards stay out of bands this wide at both sides or this
    // high at top and bottom, whichever leaves them bigger (side bands in landscape, top and
    // bottom ones in portrait).
    engine::Vec2 keepClear{0, 0};
    // The least gap across and down, so that small cards' shadows never reach their neighbours.
    engine::Vec2 leastGap{0, 0};

    struct Fit {
        float cell = 0;
        engine::Vec2 gap{0, 0};  // across and down
        int columns = 0;         // as laid out: the layout's columns, or its rows when turned
    };
    // The largest square cell for columns × rows in a box of this size.
    static Fit FitCells(engine::Vec2 box, int columns, int rows, float gapRatio,
                        engine::Vec2 leastGap = {0, 0});
    // The larger of the fits with the side bands or the top and bottom ones taken out.
    static Fit FitClear(engine::Vec2 box, engine::Vec2 keepClear, int columns, int rows,
                        float gapRatio, engine::Vec2 leastGap = {0, 0});
    // The larger of the layout as it is and turned; as it is unless turning gains clearly.
    static Fit FitTurning(engine::Vec2 box, engine::Vec2 keepClear, int columns, int rows,
                          float gapRatio, engine::Vec2 leastGap = {0, 0});

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
};
