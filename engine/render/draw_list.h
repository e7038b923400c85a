#pragma once
// The draw list: what one frame (or one snapshot) draws, as plain data. The UI and the scene's
// renderers fill it in drawing order; the renderer backend consumes it and batches
// consecutive items that share material, texture and clip.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

struct ClipRect {  // in world units
    float xMin, yMin, xMax, yMax;
    bool operator==(const ClipRect&) const = default;
};

struct DrawItem {
    MaterialPtr material;  // null: the default UI material
    TexturePtr texture;    // the main texture ("main_texture"); null: white
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a triangle list, world-space positions
    std::optional<ClipRect> clip;
    int layer = 0;         // render layer; snapshots may draw one layer only
    bool ambient = false;  // moves only as ambience; an idle screen may show it less often
};

class DrawList {
  public:
    Mat4 viewProjection;
    Color clearColor{0.96f, 0.94f, 0.90f, 1};
    int layerMask = -1;  // bit per layer; the renderer skips items outside the mask

    void Clear() {
        vertices_.clear();
        items_.clear();
    }
    // Adds vertices already in world space.
    void Add(const MaterialPtr& material, const TexturePtr& texture, const UIVertex* v,
             std::size_t count, const std::optional<ClipRect>& clip = std::nullopt, int layer = 0);
    // Adds vertices in an object's local space, transformed by localToWorld; color multiplied by
    // tint.
    void AddTransformed(const MaterialPtr& material, const TexturePtr& texture, const UIMesh& mesh,
                        const Mat4& localToWorld, float alpha,
                        const std::optional<ClipRect>& clip = std::nullopt, int layer = 0);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<DrawItem>& items() const { return items_; }
    // Marks the items from `first` on as ambient.
    void MarkAmbientFrom(std::size_t first);

  private:
    std::vector<UIVertex> vertices_;
    std::vector<DrawItem> items_;
};

// Anything in the scene that draws (UI graphics, sprite renderers, particle systems, the
// painting surface) implements this; the frame's collector walks the hierarchy in drawing order.
class Drawable {
  public:
    virtual ~Drawable() = default;
    // Appends this frame's geometry. alpha is the product of the enclosing canvas groups.
    virtual void CollectDraw(DrawList& list, float alpha) = 0;
};

}  // namespace engine
