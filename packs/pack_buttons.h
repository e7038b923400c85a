#pragma once
// Home's pack buttons: the built-in packs in their order, then the family's own.
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

// One pack button's cell in Home's grid.
constexpr engine::Vec2 kPackCell{400, 516};

// Every built-in pack id in the order the home grid shows them.
const char* const* PackIds(int* count);
// One button per pack Home shows, in its order, into the grid's content.
void AddPackButtons(engine::SceneObject& content);
