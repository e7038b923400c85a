#include "engine/render/batcher.h"

namespace engine {
namespace {

bool SameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax;
}

bool ClipIsEmpty(const std::optional<ClipRect>& c) {
    return c && (c->xMax <= c->xMin || c->yMax <= c->yMin);
}

}  // namespace

TexturePtr ResolveMainTexture(const DrawItem& item) {
    if (item.texture) return item.texture;
    if (item.material) return item.material->GetTexture("_MainTex");
    return nullptr;
}

bool InLayerMask(int layerMask, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

std::vector<Batch> BuildBatches(const DrawList& list) {
    std::vector<Batch> batches;
    const auto& items = list.items();
    const std::size_t vertexTotal = list.vertices().size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.vertexCount == 0 || !InLayerMask(list.layerMask, item.layer)) continue;
        if (std::size_t(item.firstVertex) + item.vertexCount > vertexTotal) continue;
        if (ClipIsEmpty(item.clip)) continue;
        TexturePtr texture = ResolveMainTexture(item);
        Material* material = item.material.get();
        if (batches.empty() || batches.back().material != material ||
            batches.back().texture != texture || !SameClip(batches.back().clip, item.clip)) {
            Batch b;
            b.material = material;
            b.texture = std::move(texture);
            b.clip = item.clip;
            batches.push_back(std::move(b));
        }
        Batch& b = batches.back();
        b.items.push_back(i);
        b.vertexCount += item.vertexCount;
    }
    return batches;
}

}  // namespace engine
