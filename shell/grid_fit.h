#pragma once
// Fits a grid of choices (pictures, layouts) into the free area its rectangle was given by its
// template (stretched over the parent, less margins): takes its columns from the area's shape
// and scales the whole grid down where even those do not fit (layout::ChooseColumns), so no
// choice is cut off or overlaps the title. A layout that fits as designed stays as designed.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class GridFit : public engine::Behaviour {
  public:
  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();

    bool captured_ = false;
    int designedColumns_ = 0;
    engine::Vec2 margin0_, margin1_;  // left/bottom and right/top, from the template
};
