/*
 * Keeps a sprite with its aspect and mirror settings and turns them into one textured quad. The
 * property setters ignore an unchanged value and otherwise mark the vertices dirty, so repeated
 * calls ask for no rebuild; BuildMesh then reads the stored state.
 */
#include "engine/ui/ui_image.h"

#include <utility>

#include "engine/ui/rect_transform.h"

namespace engine {

void UIImage::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void UIImage::SetMirrored(bool on) {
    if (on == mirrored_) return;
    mirrored_ = on;
    SetVerticesDirty();
}

void UIImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    rt->SetSizeOffset(sprite_->size());
}

TexturePtr UIImage::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

void UIImage::BuildMesh(UIMesh& mesh, const RectF& rect) {
    RectF r = rect;
    if (preserveAspect_ && sprite_ && sprite_->size().x > 0 && sprite_->size().y > 0 &&
        r.width > 0 && r.height > 0) {
        // The axis with room to spare shrinks, and half the slack goes in front of it: a 200 × 100
        // sprite (aspect 2) in a 300 × 100 rectangle gets width 200, and x grows by 50.
        const float spriteAspect = sprite_->size().x / sprite_->size().y;
        if (r.width / r.height > spriteAspect) {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    const Vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    Vec4 uv = sprite_ ? sprite_->uvRect() : Vec4{0, 0, 1, 1};
    // Swaps the texture's left and right edges; the corners keep their places and order.
    if (mirrored_) std::swap(uv.x, uv.z);
    AppendQuad(mesh, corners, vertexColor(), uv);
}

}  // namespace engine
