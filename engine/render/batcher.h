#pragma once
// Groups a draw list into batches: visible items that share material (pointer), texture and
// clip become one draw call; through the default material, untextured items join a batch of
// any texture, drawn white through a per-vertex flag. An item may join an earlier batch of its kind
// when it overlaps nothing drawn in between (drawing order only matters where things overlap), so a
// grid of icons, badges and labels draws in one call per kind rather than one per cell. Items that
// cannot show are left out: those wholly transparent, and those under an opaque item that
// covers the whole view. Shared by every backend so counts agree.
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
    ClipRect bounds{0, 0, 0, 0};       // world bounds of all the items
    std::vector<ClipRect> itemBounds;  // each item's, in the order of `items`
};

// The main texture of an item: its own, else the material's "main_texture", else none.
TexturePtr ResolveMainTexture(const DrawItem& item);
// The same, not shared: for looking at it within the frame.
const Texture* MainTextureOf(const DrawItem& item);
bool InLayerMask(int layerMask, int layer);
// The item can draw: in the mask, with vertices in the list, not clipped away entirely.
bool Visible(const DrawList& list, const DrawItem& item);
// World bounds of a visible item's vertices, cut to its clip.
ClipRect BoundsOf(const DrawList& list, const DrawItem& item);
// Batches of the visible items (in the mask, with vertices, not clipped away entirely).
std::vector<Batch> BuildBatches(const DrawList& list);

}  // namespace engine
