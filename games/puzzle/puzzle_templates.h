#pragma once
// The jigsaw puzzle's three screens: "PuzzleOptions" (choose a picture), "Puzzle" (the board)
// and "PuzzleEnd" (the solved picture with hearts).
#include "engine/core/template.h"

engine::TemplateRef PuzzleOptionsTemplate();
engine::TemplateRef PuzzleTemplate();
engine::TemplateRef PuzzleEndTemplate();
