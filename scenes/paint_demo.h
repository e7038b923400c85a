#pragma once
// The painting demo: from home to the chosen picture, fills in several colors, three stamps, a
// pinch in and out, a save, and back to the same picture to check that everything came back.
#include <optional>

#include "engine/core/math.h"
#include "scenes/demos.h"

DemoEntry PaintDemo();
// From home to the paint options screen, which stays shown at the end.
DemoEntry PaintOptionsDemo();
// Opens the chosen picture and saves it over and over, each save different from the last, until
// the program is stopped: for the kill test. Each round clears the picture, fills the background
// with the palette color after the saved one (of the first kSaveLoopColors) and places
// SaveLoopStamps(color) stamps, so a reader can tell whether the three stored keys belong
// together.
DemoEntry PaintSaveLoopDemo();
constexpr int kSaveLoopColors = 6;  // the rest may sit below the palette's fold
constexpr int SaveLoopStamps(int color) {
    return color % 3 + 1;
}

// On the paint screen shown: the world point over the middle of drawing-texture pixel (x, y),
// and a fillable pixel, still unpainted, near the fraction f of the picture.
std::optional<engine::Vec3> PaintPixelToWorld(engine::Vec2 pixel);
std::optional<engine::Vec2> FillablePaintPixelNear(engine::Vec2 f);
