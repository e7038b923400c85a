#pragma once
// The painting game's screens: "PaintOptions" (pick a picture) and "GamePaint" (the paper, the
// palette and the tools).
#include "engine/core/template.h"

engine::TemplateRef PaintOptionsTemplate();
engine::TemplateRef GamePaintTemplate();
// "Gallery": the child's paintings of every pack, newest first, and their show.
engine::TemplateRef GalleryTemplate();
// "KeptPaintingsPopup": writes the saved paintings into the pictures folder and says how it went.
engine::TemplateRef KeptPaintingsPopupTemplate();
// "ClearPopup": asks before the paint screen clears the whole picture.
engine::TemplateRef ClearPopupTemplate();
// Pictures the options screen offers per pack.
constexpr int kPaintPictures = 4;
