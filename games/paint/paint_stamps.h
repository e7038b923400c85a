#pragma once
// The stamps placed on a painting: each one's sprite name, place and order, the object that
// shows it, and the stored JSON form of them all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

struct CanvasStamp {
    engine::Handle<engine::SceneObject> sceneObject;
    engine::Handle<engine::RectTransform> element;
    std::string name;
    engine::Vec2 pos;
    std::int32_t order = 0;

    CanvasStamp() = default;
    CanvasStamp(std::string spriteName, engine::Vec3 anchoredPosition, std::int32_t order);
    void CreateWorldObject(engine::RectTransform& container, engine::SpritePtr sprite);
    void UpdatePosition();
    void Destroy();
};
struct StampArray {
    std::vector<CanvasStamp> stamps;
};

// The stored stamp text: {"stamps":[{"name":..,"pos":{"x":..,"y":..},"order":..},...]}.
std::string StampArrayToJson(const StampArray& array);
// None when the text is not JSON or has no "stamps" array; entries that are not objects are
// skipped.
std::optional<StampArray> StampArrayFromJson(std::string_view text);
// Keeps the first `room` stamps (they are stored in the order they were placed); returns how
// many were dropped.
std::size_t KeepFirstStamps(StampArray& array, std::size_t room);
