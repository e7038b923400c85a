#pragma once
// Fits a grid of choices (pictures, layouts) into the free area its rectangle was given by its
// template (stretched over the parent, less margins): takes its columns from the area's shape
// and scales the whole grid down where even those do not fit (layout::ChooseColumns), so no
// choice is cut off or overlaps the title. A layout that fits as designed keeps its columns; with
// `largest` above 1 it grows, up to that, where the area has room to spare around it (a wide
// screen's few small choices), never up to the area's edges.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class GridFit : public engine::Behaviour {
  public:
    float largest = 1;
    float spare = 0.15f;  // of the area, kept around a grown grid

    // The area's bottom margin from now on (a row under the grid that went away).
    void SetBottomMargin(float bottom);

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();

    bool captured_ = false;
    int designedColumns_ = 0;
    engine::Vec2 margin0_, margin1_;  // left/bottom and right/top, from the template
};
