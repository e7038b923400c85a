#pragma once
// The pure lookups of the differences game: reading the color-coded reference map and turning
// positions on a picture into fractions of it and back.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Texture;
}

namespace differences {

// Red values at or above this mark a difference.
constexpr int kFirstCode = 100;
// Codes per slot: 100..119 is slot 0, 120..139 slot 1, ...
constexpr int kCodesPerSlot = 20;

// The red code (0..255) under a position in fractions of the map; (0, 0) reads the bottom-left
// pixel and (1, 1) the top-right one. An empty map reads 0.
int CheckReference(const engine::Texture* reference, engine::Vec2 relativePosition);
// The fractions (x / width, y / height) of the first pixel in scan order (rows from the bottom,
// left to right) whose green equals the code; (0, 0) when none does.
engine::Vec2 FindCenterOfColor(const engine::Texture* reference, int colorIndex);
// The difference slot of a red code; nullopt for codes below the first.
std::optional<int> SlotOfCode(int code);
// For each of the first `slots` slots, whether any pixel of the map carries one of its codes
// (a map without pixels carries none).
std::vector<bool> CodedSlots(const engine::Texture* reference, int slots);

// A local point of a rectangle of this size and pivot, as fractions of the rectangle; nullopt
// for a rectangle without area.
std::optional<engine::Vec2> RelativeInRect(engine::Vec2 localPoint, engine::Vec2 size,
                                           engine::Vec2 pivot);
// The point at fractions (u, v), clamped to 0..1, of a quad given by its world corners
// (bottom-left, top-left, top-right, bottom-right); follows rotation and skew.
engine::Vec3 PointInCorners(const engine::Vec3 corners[4], engine::Vec2 relativePosition);

}  // namespace differences
