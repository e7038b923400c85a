#pragma once
// A grid layout container: arranges its active children that have a RectTransform in sibling
// order, left to right then top to bottom, each in a cell of cellSize with spacing between.
// The block of cells is placed in the container's rectangle by childAlignment. Children get
// top-left anchors and the cell as their size. It re-arranges when the children, their order,
// the settings or its rectangle change; otherwise a layout pass costs one comparison per child.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_layout.h"

namespace engine {

class GridLayout : public Behaviour {
  public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit the width
    int constraintCount = 2;                       // columns for FixedColumnCount
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Rows fill from the right (right-to-left languages); the alignment mirrors with them.
    bool fillFromRight = false;

    // Arranges the children if anything changed since the last arrangement.
    void Arrange();
    int columns() const { return columns_; }
    int arrangeCount() const { return arrangeCount_; }

  private:
    struct Signature {
        Vec2 cellSize, spacing;
        Constraint constraint;
        int constraintCount;
        TextAnchor childAlignment;
        bool fillFromRight;
        RectF rect;
        std::vector<const SceneObject*> children;
        bool operator==(const Signature&) const = default;
    };
    void Measure(Signature& s) const;  // into `s`, whose storage is reused

    Signature last_{}, measured_{};
    bool arranged_ = false;
    int columns_ = 0;
    int arrangeCount_ = 0;
};

}  // namespace engine
