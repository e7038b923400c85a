#pragma once
// The home screen: the title, one button per pack in a scrolling grid, settings, more games
// behind the gate, touchable decorations and the Christmas snow.
#include "engine/core/template.h"

engine::TemplateRef HomeTemplate();
// Every pack id in the order the home grid shows them.
const char* const* PackIds(int* count);
// One button per pack Home shows, in its order, into the grid's content.
void AddPackButtons(engine::SceneObject& content);
