#pragma once
// Groups a draw list into batches: consecutive visible items that share material (pointer),
// texture and clip become one draw call. Shared by every backend so counts agree.
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct Batch {
    Material* material = nullptr;  // null: the default UI material
    TexturePtr texture;            // the resolved main texture; null: white
    std::optional<ClipRect> clip;
    std::vector<std::size_t> items;  // indices into DrawList::items(), in drawing order
    std::uint32_t vertexCount = 0;
};

// The main texture of an item: its own, else the material's "_MainTex", else none.
TexturePtr ResolveMainTexture(const DrawItem& item);
bool InLayerMask(int layerMask, int layer);
// Batches of the visible items (in the mask, with vertices, not clipped away entirely).
std::vector<Batch> BuildBatches(const DrawList& list);

}  // namespace engine
