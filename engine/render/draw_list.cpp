/*
 * Builds a frame's list by appending vertices to one shared array and items that refer to ranges
 * of it. Transform and fade work on the appended copies, so the caller's mesh stays unchanged.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr Mat4 kIdentity{};

bool IsIdentity(const Mat4& m) {
    // A byte comparison: a -0 entry counts as no identity, which costs only a needless transform.
    return std::memcmp(m.m, kIdentity.m, sizeof m.m) == 0;
}

}  // namespace

void DrawList::Add(const MaterialPtr& material, const TexturePtr& texture, const UIVertex* v,
                   std::size_t count, const std::optional<ClipRect>& clip, int layer) {
    if (count == 0 || !v) return;
    DrawItem item;
    item.material = material;
    item.texture = texture;
    // Read before the insert below, while the size is still the index of the first new vertex.
    item.firstVertex = std::uint32_t(vertices_.size());
    item.vertexCount = std::uint32_t(count);
    item.clip = clip;
    item.layer = layer;
    vertices_.insert(vertices_.end(), v, v + count);
    items_.push_back(std::move(item));
}

void DrawList::AddTransformed(const MaterialPtr& material, const TexturePtr& texture,
                              const UIMesh& mesh, const Mat4& localToWorld, float alpha,
                              const std::optional<ClipRect>& clip, int layer) {
    if (mesh.empty()) return;
    const std::size_t first = vertices_.size();
    Add(material, texture, mesh.data(), mesh.size(), clip, layer);
    const float a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    // Particles simulated in world space come with no transform and most items fully opaque:
    // each step that changes nothing is left out.
    const bool place = !IsIdentity(localToWorld), fade = a < 1;
    if (!place && !fade) return;
    for (std::size_t i = first; i < vertices_.size(); ++i) {
        UIVertex& v = vertices_[i];
        if (place) v.position = localToWorld.TransformPoint(v.position);
        // The clamped factor keeps the product within a byte: 200 at 0.5 gives 100.
        if (fade) v.color.a = static_cast<unsigned char>(std::lround(v.color.a * a));
    }
}

void DrawList::MarkAmbientFrom(std::size_t first) {
    // Items added after this call are not marked, so call it once the group is complete.
    for (std::size_t i = first; i < items_.size(); ++i) items_[i].ambient = true;
}

}  // namespace engine
