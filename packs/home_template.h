#pragma once
// The home screen: the title, one button per pack in a scrolling grid, settings, more games
// behind the gate, touchable decorations and the Christmas snow.
#include "engine/core/template.h"

engine::TemplateRef HomeTemplate();
