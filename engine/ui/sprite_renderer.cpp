/*
 * Caches a sprite's quad in local space and rebuilds it on the next request after the sprite or
 * color changes. Moving the object needs no rebuild, because its matrix is applied when drawing.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/core/scene_object.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    dirty_ = true;
}

void SpriteRenderer::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

const UIMesh& SpriteRenderer::mesh() {
    if (!dirty_) return mesh_;
    dirty_ = false;
    mesh_.clear();
    if (!sprite_) return mesh_;
    const Vec2 size = sprite_->size();
    // Size 100 by 50 with pivot (0.5, 0) spans (-50, 0) to (50, 50).
    const Vec2 lo{-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y};
    const Vec2 hi = lo + size;
    const Vec3 corners[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    AppendQuad(mesh_, corners, ToColor32(color_), sprite_->uvRect());
    return mesh_;
}

void SpriteRenderer::CollectDraw(DrawList& list, float alpha) {
    const UIMesh& m = mesh();
    // Also covers a null sprite, whose mesh is empty, before the texture is read.
    if (m.empty()) return;
    list.AddTransformed(material, sprite_->texture(), m, object().localToWorld(), alpha);
}

}  // namespace engine
