#pragma once
// Makes a scroll view's content as tall as the grid on it needs (at least as tall as the
// view), so every row can be scrolled to and a grid that fits sits centred; its rows are
// balanced, so no pack waits alone on a last row. With `twoColumnsAtTheFloor`, a view too narrow
// for two columns at full size shrinks the whole grid to two while its cells stay at the child's
// touch floor (layout::ScrollingColumns): a tall phone then shows two columns, not one.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class GridContentFit : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> viewport;
    float padding = 40;  // above the first row and below the last
    bool twoColumnsAtTheFloor = false;

    // Height the content needs for `count` cells in `columns` columns.
    static float NeededHeight(int count, int columns, float cellHeight, float spacing,
                              float padding);

  protected:
    void OnLateFrame() override;
};
