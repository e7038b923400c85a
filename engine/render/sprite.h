#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class Sprite {
  public:
    // Whole texture, pivot in the centre.
    explicit Sprite(TexturePtr texture, std::string name = {});
    Sprite(TexturePtr texture, RectF rectPixels, Vec2 pivot, float pixelsPerUnit, std::string name);

    const TexturePtr& texture() const { return texture_; }
    const std::string& name() const { return name_; }
    RectF rect() const { return rect_; }   // in texture pixels, origin bottom-left
    Vec2 pivot() const { return pivot_; }  // 0..1 within rect
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Texture coordinates of the rect: (uMin, vMin, uMax, vMax).
    Vec4 uvRect() const;
    // Size in pixels (the "native size" of an image showing it).
    Vec2 size() const { return {rect_.width, rect_.height}; }

  private:
    TexturePtr texture_;
    RectF rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    std::string name_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
