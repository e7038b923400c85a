#pragma once
// The painting game's screens: "PaintOptions" (pick a picture) and "GamePaint" (the paper, the
// palette and the tools).
#include "engine/core/template.h"

engine::TemplateRef PaintOptionsTemplate();
engine::TemplateRef GamePaintTemplate();
// Pictures the options screen offers per pack.
constexpr int kPaintPictures = 4;
