#pragma once
// The memory game's three screens: the layout choice "MemoryOptions", the board "Memory" and
// the celebration "MemoryEnd".
#include <vector>

#include "engine/core/math.h"
#include "engine/core/template.h"

engine::TemplateRef MemoryOptionsTemplate();
engine::TemplateRef MemoryTemplate();
engine::TemplateRef MemoryEndTemplate();
// One face-down card carrying a MemoryCard, as the board deals it.
engine::TemplateRef MemoryCardTemplate();
