/*
 * Ties a rectangle of a texture to its pivot and scale, and converts that rectangle to texture
 * coordinates for drawing.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(TexturePtr texture, std::string name)
    : texture_(std::move(texture)), name_(std::move(name)) {
    // Reads the member, since the parameter has been moved from.
    if (texture_) rect_ = {0, 0, float(texture_->width()), float(texture_->height())};
}

Sprite::Sprite(TexturePtr texture, RectF rectPixels, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)),
      rect_(rectPixels),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      name_(std::move(name)) {}

Vec4 Sprite::uvRect() const {
    // Avoids dividing by zero. Otherwise a 64 by 32 rectangle at (64, 32) in a 256 by 128 texture
    // gives (0.25, 0.25, 0.5, 0.5).
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0, 1, 1};
    const float w = float(texture_->width()), h = float(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

}  // namespace engine
