#pragma once
// Small helpers the templates use to lay out their objects: rectangles, images, texts and
// buttons with their design-time values.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_layout.h"

namespace engine {
class SceneObject;
class UIImage;
class UIText;
class Button;
class RectTransform;
}  // namespace engine

namespace ui {

using engine::Color;
using engine::Vec2;

struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pos{};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    static Place At(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, anchor, pos, size}; }
    static Place Center(Vec2 pos, Vec2 size) { return At({0.5f, 0.5f}, pos, size); }
    // Fills the parent, inset by margins (left, bottom, right, top).
    static Place Fill(float l = 0, float b = 0, float r = 0, float t = 0) {
        return {{0, 0}, {1, 1}, {(l - r) / 2, (b - t) / 2}, {-(l + r), -(b + t)}};
    }
};

// The layout palette shared by every screen.
namespace look {
constexpr Color kInk{0.18f, 0.16f, 0.24f, 1};
constexpr Color kPaper{0.99f, 0.97f, 0.92f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kTitle = 140, kLabel = 90, kSmall = 64;
constexpr float kButton = 200;
constexpr float kEdge = 60;  // nothing important closer to the screen edge
}  // namespace look

engine::SceneObject& Rect(engine::SceneObject& parent, std::string name, const Place& place);
engine::RectTransform& RectOf(engine::SceneObject& object);
// A sprite from the content folder ("ui/common/back"); null when absent.
engine::SpritePtr Sprite(const std::string& path);
engine::UIImage& Image(engine::SceneObject& parent, std::string name, const Place& place,
                       const std::string& spritePath, Color color = look::kWhite);
engine::UIImage& Panel(engine::SceneObject& parent, std::string name, const Place& place,
                       Color color);
// A screen's background: covers the screen at the picture's aspect, cropping, never stretched.
engine::UIImage& Backdrop(engine::SceneObject& parent, const std::string& spritePath);
engine::UIText& Text(engine::SceneObject& parent, std::string name, const Place& place,
                     std::string text, float size = look::kLabel, Color color = look::kInk,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// An image that clicks; onClick runs on release over it.
engine::Button& Button(engine::SceneObject& parent, std::string name, const Place& place,
                       const std::string& spritePath, std::function<void()> onClick,
                       Color color = look::kWhite);

}  // namespace ui
