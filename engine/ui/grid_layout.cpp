/*
 * Lays children out in a grid and skips the work when its inputs are unchanged. Arrange measures
 * those inputs into a signature and compares it with the last one, then derives columns, block
 * size and alignment and writes each child's placement. A new setting that affects the layout must
 * therefore join the signature.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayout::Measure(Signature& s) const {
    s.cellSize = cellSize;
    s.spacing = spacing;
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    s.childAlignment = childAlignment;
    s.fillFromRight = fillFromRight;
    s.rect = {};
    if (const auto* rt = object().GetBehaviour<RectTransform>()) s.rect = rt->rect();
    s.children.clear();
    for (const auto& c : object().children())
        if (c->activeSelf() && c->GetBehaviour<RectTransform>()) s.children.push_back(c.get());
}

void GridLayout::Arrange() {
    Signature& s = measured_;
    Measure(s);
    if (arranged_ && s == last_) return;
    const int n = static_cast<int>(s.children.size());
    const Vec2 step = cellSize + spacing;
    int cols = constraintCount;
    // The last column needs no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    if (constraint == Constraint::Flexible)
        cols = step.x > 0 ? static_cast<int>(std::floor((s.rect.width + spacing.x) / step.x)) : n;
    // At least one column, since cols is a divisor below.
    cols = std::max(1, cols);
    columns_ = cols;
    const int usedCols = std::max(1, std::min(cols, n));
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    const Vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                     rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    // Relies on the enumerators running in rows of three from the top left: value 5 gives fx 1 and
    // fyFromTop 0.5.
    const int a = static_cast<int>(childAlignment);
    const float fx = static_cast<float>(a % 3) / 2, fyFromTop = static_cast<float>(a / 3) / 2;
    // Offsets from the container's top-left corner, where the children are anchored.
    const float left = (s.rect.width - block.x) * (fillFromRight ? 1 - fx : fx);
    const float top = -(s.rect.height - block.y) * fyFromTop;
    for (int i = 0; i < n; ++i) {
        auto* rt = s.children[i]->GetBehaviour<RectTransform>();
        // With 3 used columns filled from the right, children 0, 1, 2 take columns 2, 1, 0.
        const int col = fillFromRight ? usedCols - 1 - i % cols : i % cols;
        const Vec2 cellTopLeft{left + col * step.x, top - (i / cols) * step.y};
        const Vec2 p = rt->pivot();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeOffset(cellSize);
        // Moves from the cell's corner to the child's pivot: a centred pivot in a 100 by 100 cell
        // adds (50, -50).
        rt->SetAnchoredPosition(cellTopLeft + Vec2{p.x * cellSize.x, -(1 - p.y) * cellSize.y});
    }
    // Swapping keeps both child lists' storage for reuse; Measure overwrites the old values next
    // time.
    std::swap(last_, measured_);
    arranged_ = true;
    ++arrangeCount_;
}

}  // namespace engine
