#include "engine/render/presented_frame.h"

#include <cstring>

#include "engine/render/batcher.h"

namespace engine {
namespace {

bool SameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a ||
           (a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax);
}

bool SameMatrix(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// A texture whose pixels changed since its last upload draws differently from the same list.
bool HasPendingPixels(const DrawList& list) {
    for (const DrawItem& item : list.items()) {
        const TexturePtr texture = ResolveMainTexture(item);
        if (texture && texture->hasDirtyRows()) return true;
        if (!item.material) continue;
        for (const auto& [name, value] : item.material->properties())
            if (const TexturePtr* t = std::get_if<TexturePtr>(&value);
                t && *t && (*t)->hasDirtyRows())
                return true;
    }
    return false;
}

}  // namespace

bool PresentedFrame::ItemKey::operator==(const ItemKey& o) const {
    return material == o.material && materialVersion == o.materialVersion &&
           textureId == o.textureId && textureVersion == o.textureVersion &&
           vertexCount == o.vertexCount && SameClip(clip, o.clip) && layer == o.layer;
}

PresentedFrame::ItemKey PresentedFrame::KeyOf(const DrawItem& item) {
    ItemKey key;
    key.material = item.material.get();
    key.materialVersion = item.material ? item.material->version() : 0;
    if (const TexturePtr texture = ResolveMainTexture(item)) {
        key.textureId = texture->id();
        key.textureVersion = texture->version();
    }
    key.vertexCount = item.vertexCount;
    key.clip = item.clip;
    key.layer = item.layer;
    return key;
}

bool PresentedFrame::Part::Matches(const DrawList& list, bool ambient) const {
    std::size_t index = 0, vertex = 0;
    for (const DrawItem& item : list.items()) {
        if (item.ambient != ambient) continue;
        if (index >= items.size() || !(items[index] == KeyOf(item))) return false;
        if (vertex + item.vertexCount > vertices.size() ||
            std::memcmp(&vertices[vertex], &list.vertices()[item.firstVertex],
                        item.vertexCount * sizeof(UIVertex)) != 0)
            return false;
        ++index;
        vertex += item.vertexCount;
    }
    return index == items.size();
}

void PresentedFrame::Part::Take(const DrawList& list, bool ambient) {
    items.clear();
    vertices.clear();
    for (const DrawItem& item : list.items()) {
        if (item.ambient != ambient) continue;
        items.push_back(KeyOf(item));
        const auto first = list.vertices().begin() + item.firstVertex;
        vertices.insert(vertices.end(), first, first + item.vertexCount);
    }
}

FrameChange PresentedFrame::Compare(const DrawList& list, int width, int height) const {
    if (!valid_ || width != width_ || height != height_ || layerMask_ != list.layerMask ||
        !(clearColor_ == list.clearColor) || !SameMatrix(viewProjection_, list.viewProjection) ||
        HasPendingPixels(list) || !content_.Matches(list, false))
        return FrameChange::Content;
    return ambient_.Matches(list, true) ? FrameChange::None : FrameChange::AmbientOnly;
}

void PresentedFrame::Remember(const DrawList& list, int width, int height) {
    valid_ = true;
    width_ = width;
    height_ = height;
    layerMask_ = list.layerMask;
    clearColor_ = list.clearColor;
    viewProjection_ = list.viewProjection;
    content_.Take(list, false);
    ambient_.Take(list, true);
}

}  // namespace engine
