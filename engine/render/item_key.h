#pragma once
// What a draw item draws with, apart from its vertices: two items with equal keys and equal
// vertices draw the same pixels, unless a texture has pixels still waiting for upload.
#include <cstdint>
#include <optional>

#include "engine/render/draw_list.h"

namespace engine {

struct ItemKey {
    const Material* material = nullptr;
    std::uint64_t materialVersion = 0;
    std::uint64_t textureId = 0;
    std::uint64_t textureVersion = 0;
    std::uint32_t vertexCount = 0;
    std::optional<ClipRect> clip;
    int layer = 0;
    bool operator==(const ItemKey& o) const;
};

ItemKey KeyOf(const DrawItem& item);

// What a whole list draws with, apart from its items: two lists that differ here differ
// everywhere.
struct ListSettings {
    int width = 0, height = 0, layerMask = -1;
    Mat4 viewProjection;
    Color clearColor;
    static ListSettings Of(const DrawList& list, int width, int height);
    bool operator==(const ListSettings& o) const;
};
// Pixels of the texture changed since its last upload (rows, or rectangles written).
bool AwaitsUpload(const Texture& texture);
// A texture of the item (its own or its material's) awaits its upload.
bool HasPendingPixels(const DrawItem& item);

}  // namespace engine
