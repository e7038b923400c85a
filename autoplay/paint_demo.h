#pragma once
// The painting demo: from home to the chosen picture, fills in several colors, brush strokes,
// three stamps, a pinch in and out, a save, and back to the same picture to check that
// everything came back.
#include <optional>
#include <vector>

#include "autoplay/demos.h"
#include "engine/core/math.h"

class DemoPlayer;

DemoEntry PaintDemo();
// From home to the paint options screen, which stays shown at the end.
DemoEntry PaintOptionsDemo();
// Opens the chosen picture and saves it over and over, each save different from the last, until
// the program is stopped: for the kill test. Each round clears the picture, fills the background
// with the palette color after the saved one (of the first kSaveLoopColors) and places
// SaveLoopStamps(color) stamps, so a reader can tell whether the three stored keys belong
// together.
DemoEntry PaintSaveLoopDemo();
// The same rounds, never saved with the tick: each round ends with kPaintedLine (logged as
// "demo: " + it) and a pause long enough for the painting to keep itself.
DemoEntry PaintPauseLoopDemo();
inline constexpr const char* kPaintedLine = "painted, no tap on the tick";
constexpr int kSaveLoopColors = 6;  // the rest may sit below the palette's fold
constexpr int SaveLoopStamps(int color) {
    return color % 3 + 1;
}
// The save loop's stroke: across the picture at this height (a fraction of it, from the bottom
// row), from kSaveLoopStrokeFrom to kSaveLoopStrokeTo of its width.
constexpr float kSaveLoopStrokeRow = 0.5f;
constexpr float kSaveLoopStrokeFrom = 0.05f, kSaveLoopStrokeTo = 0.95f;

// On the paint screen shown: the world point over the middle of drawing-texture pixel (x, y),
// and a fillable pixel, still unpainted, near the fraction f of the picture.
std::optional<engine::Vec3> PaintPixelToWorld(engine::Vec2 pixel);
std::optional<engine::Vec2> FillablePaintPixelNear(engine::Vec2 f);
// One finger drawing through the points (fractions of the picture) over `frames` frames, fed
// through the real input path as a touch screen sends them: down, a move each frame, up.
void DrawPaintStroke(DemoPlayer& d, std::vector<engine::Vec2> points, int frames, int finger = 0);
