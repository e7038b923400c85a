#include "engine/render/batcher.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kMainTexture = "main_texture";

bool ClipIsEmpty(const std::optional<ClipRect>& c) {
    return c && (c->xMax <= c->xMin || c->yMax <= c->yMin);
}

bool Overlap(const ClipRect& a, const ClipRect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

ClipRect Union(const ClipRect& a, const ClipRect& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

// Against each item, not just the batch's outline: a grid's batches interleave.
bool Overlaps(const Batch& batch, const ClipRect& r) {
    if (!Overlap(batch.bounds, r)) return false;
    return std::any_of(batch.itemBounds.begin(), batch.itemBounds.end(),
                       [&r](const ClipRect& b) { return Overlap(b, r); });
}

}  // namespace

ClipRect BoundsOf(const DrawList& list, const DrawItem& item) {
    const UIVertex* v = &list.vertices()[item.firstVertex];
    ClipRect r{v->position.x, v->position.y, v->position.x, v->position.y};
    for (std::uint32_t i = 1; i < item.vertexCount; ++i)
        r = Union(r, {v[i].position.x, v[i].position.y, v[i].position.x, v[i].position.y});
    if (item.clip)
        r = {std::max(r.xMin, item.clip->xMin), std::max(r.yMin, item.clip->yMin),
             std::min(r.xMax, item.clip->xMax), std::min(r.yMax, item.clip->yMax)};
    return r;
}

bool Visible(const DrawList& list, const DrawItem& item) {
    if (item.vertexCount == 0 || !InLayerMask(list.layerMask, item.layer)) return false;
    if (std::size_t(item.firstVertex) + item.vertexCount > list.vertices().size()) return false;
    return !ClipIsEmpty(item.clip);
}

namespace {

bool AllAlpha(const DrawList& list, const DrawItem& item, std::uint8_t alpha) {
    const UIVertex* v = &list.vertices()[item.firstVertex];
    return std::all_of(v, v + item.vertexCount,
                       [alpha](const UIVertex& x) { return x.color.a == alpha; });
}

// Seen through the default material, an item whose every vertex is transparent draws nothing.
bool Transparent(const DrawList& list, const DrawItem& item) {
    return !item.material && AllAlpha(list, item, 0);
}

// One opaque axis-aligned rectangle, through the default material, that covers the whole view.
bool CoversViewOpaquely(const DrawList& list, const DrawItem& item) {
    if (item.material || item.clip || item.vertexCount != 6 || !AllAlpha(list, item, 255))
        return false;
    const Texture* texture = MainTextureOf(item);
    if (texture && !texture->IsOpaque()) return false;
    const UIVertex* v = &list.vertices()[item.firstVertex];
    // Two triangles of a rectangle use exactly two x and two y values.
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (int i = 1; i < 6; ++i) {
        const float x = v[i].position.x, y = v[i].position.y;
        if (x != xs[0] && x != xs[1]) {
            if (xs[0] != xs[1]) return false;
            xs[1] = x;
        }
        if (y != ys[0] && y != ys[1]) {
            if (ys[0] != ys[1]) return false;
            ys[1] = y;
        }
    }
    if (xs[0] == xs[1] || ys[0] == ys[1]) return false;
    const float* m = list.viewProjection.m;
    // Only an orthographic view without rotation keeps the rectangle axis-aligned.
    if (m[1] != 0 || m[4] != 0 || m[3] != 0 || m[7] != 0 || m[15] != 1) return false;
    auto clipX = [m](float x) { return m[0] * x + m[12]; };
    auto clipY = [m](float y) { return m[5] * y + m[13]; };
    const float x0 = std::min(clipX(xs[0]), clipX(xs[1])),
                x1 = std::max(clipX(xs[0]), clipX(xs[1]));
    const float y0 = std::min(clipY(ys[0]), clipY(ys[1])),
                y1 = std::max(clipY(ys[0]), clipY(ys[1]));
    return x0 <= -1 && x1 >= 1 && y0 <= -1 && y1 >= 1;
}

// Through the default material an untextured (white) item draws with any texture: the shader
// is told per vertex to ignore it (see WhiteFlag). Other materials keep their own texture.
bool SharesTexture(const Batch& batch, const TexturePtr& texture) {
    if (batch.texture == texture) return true;
    return !batch.material && (!texture || !batch.texture);
}

}  // namespace

TexturePtr ResolveMainTexture(const DrawItem& item) {
    if (item.texture) return item.texture;
    if (item.material) return item.material->GetTexture(kMainTexture);
    return nullptr;
}

const Texture* MainTextureOf(const DrawItem& item) {
    if (item.texture) return item.texture.get();
    if (item.material) return item.material->FindTexture(kMainTexture);
    return nullptr;
}

bool InLayerMask(int layerMask, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

std::vector<Batch> BuildBatches(const DrawList& list) {
    std::vector<Batch> batches;
    const auto& items = list.items();
    // Whatever lies under the last opaque full-view item is hidden.
    std::size_t start = 0;
    for (std::size_t i = items.size(); i-- > 0;)
        if (Visible(list, items[i]) && CoversViewOpaquely(list, items[i])) {
            start = i;
            break;
        }
    for (std::size_t i = start; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!Visible(list, item) || Transparent(list, item)) continue;
        TexturePtr texture = ResolveMainTexture(item);
        Material* material = item.material.get();
        const ClipRect bounds = BoundsOf(list, item);
        // The latest batch of the same kind that nothing drawn since overlaps.
        Batch* join = nullptr;
        for (std::size_t b = batches.size(); b-- > 0;) {
            Batch& candidate = batches[b];
            if (candidate.material == material && candidate.clip == item.clip &&
                SharesTexture(candidate, texture)) {
                join = &candidate;
                if (!join->texture) join->texture = texture;
                break;
            }
            if (Overlaps(candidate, bounds)) break;
        }
        if (!join) {
            Batch b;
            b.material = material;
            b.texture = std::move(texture);
            b.clip = item.clip;
            b.bounds = bounds;
            batches.push_back(std::move(b));
            join = &batches.back();
        }
        join->items.push_back(i);
        join->vertexCount += item.vertexCount;
        join->bounds = Union(join->bounds, bounds);
        join->itemBounds.push_back(bounds);
    }
    return batches;
}

}  // namespace engine
