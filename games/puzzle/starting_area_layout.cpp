#include "games/puzzle/starting_area_layout.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "shell/layout_rules.h"

float StartingAreaLayout::BoardScale(engine::Vec2 screen, engine::Vec2 boardSize) const {
    const float e = Extra();
    engine::Vec2 room;
    if (screen.y > screen.x)
        room = {screen.x - 2 * edge, screen.y - turnedTop - turnedBottom - 2 * e - 2 * Room()};
    else
        room = {screen.x - 2 * (side + e) - 2 * Room(), screen.y - 2 * edge};
    return layout::FitScale(boardSize, room);
}

void StartingAreaLayout::SetGrowth(float growth) {
    growth_ = growth > 0 ? growth : 1;
    Apply();
}

void StartingAreaLayout::Apply() {
    auto* rect = object().GetBehaviour<engine::RectTransform>();
    if (!rect) return;
    const engine::RectF parent = rect->parentRect();
    if (parent.width <= 0 || parent.height <= 0) return;
    const bool turn = parent.height > parent.width;
    const float e = Extra();  // larger pieces wait further in, so they stay on screen
    engine::Vec2 size, position;
    if (turn) {
        // A quarter turn clockwise: local width runs down the screen, local height across it.
        size = {parent.height - turnedTop - turnedBottom - 2 * e,
                parent.width - 2 * (turnedSide + e)};
        position = {0, (turnedBottom - turnedTop) / 2};
    } else {
        size = {parent.width - 2 * (side + e), parent.height - top - bottom - 2 * e};
        position = {0, (bottom - top) / 2};
    }
    engine::SetPlacement(*rect, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    if (board) {
        const float s = BoardScale({parent.width, parent.height}, board->sizeOffset());
        if (s > 0 && std::fabs(board->object().localScale().x - s) > 1e-4f)
            board->object().SetLocalScale({s, s, 1});
    }
    if (!applied_ || turn != turned_) {
        object().SetLocalEulerAngles({0, 0, turn ? -90.0f : 0.0f});
        turned_ = turn;
        applied_ = true;
    }
}
