#pragma once
// Sizes the cells of a memory layout's grid so that its columns and rows of square cards fill
// the container's rectangle as far as they can, with the same gap between every two cards.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class MemoryGridFit : public engine::Behaviour {
  public:
    int columns = 1;
    int rows = 1;
    float gapRatio = 0.14f;  // the gap between cards, as a part of a card's side

    struct Fit {
        float cell = 0;
        float gap = 0;
    };
    // The largest square cell for columns × rows in a box of this size.
    static Fit FitCells(engine::Vec2 box, int columns, int rows, float gapRatio);

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
};
