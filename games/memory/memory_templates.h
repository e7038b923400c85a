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

// How far a card's drawing reaches past its rectangle, layout units: its dark edge all round
// and its soft shadow, a little to the sides and most below.
inline constexpr float kCardOutline = 12, kCardShadowSide = 14, kCardShadowBelow = 34;
