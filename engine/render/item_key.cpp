/*
 * Reduces a draw item, and the settings of its whole list, to small values that are cheap to
 * compare. Keys rest on identities and version counters rather than on pixels or property values,
 * and HasPendingPixels covers texture writes that a key does not show.
 */
#include "engine/render/item_key.h"

#include <cstring>

#include "engine/render/batcher.h"

namespace engine {

bool ItemKey::operator==(const ItemKey& o) const {
    return material == o.material && materialVersion == o.materialVersion &&
           textureId == o.textureId && textureVersion == o.textureVersion &&
           vertexCount == o.vertexCount && clip == o.clip && layer == o.layer;
}

ItemKey KeyOf(const DrawItem& item) {
    ItemKey key;
    key.material = item.material.get();
    key.materialVersion = item.material ? item.material->version() : 0;
    if (const Texture* texture = MainTextureOf(item)) {
        key.textureId = texture->id();
        key.textureVersion = texture->version();
    }
    key.vertexCount = item.vertexCount;
    key.clip = item.clip;
    key.layer = item.layer;
    return key;
}

ListSettings ListSettings::Of(const DrawList& list, int width, int height) {
    // Fills the fields in declaration order; width and height are both int, so swapping them would
    // still compile.
    return {width, height, list.layerMask, list.viewProjection, list.clearColor};
}

bool ListSettings::operator==(const ListSettings& o) const {
    return width == o.width && height == o.height && layerMask == o.layerMask &&
           clearColor == o.clearColor &&
           std::memcmp(viewProjection.m, o.viewProjection.m, sizeof viewProjection.m) == 0;
}

bool AwaitsUpload(const Texture& texture) {
    return texture.hasDirtyRows() || !texture.pendingRegions().empty();
}

bool HasPendingPixels(const DrawItem& item) {
    const Texture* texture = MainTextureOf(item);
    if (texture && AwaitsUpload(*texture)) return true;
    if (!item.material) return false;
    // Pixels written to a material's other textures change neither its version nor the key, so
    // each texture property is checked here; null ones are skipped.
    for (const auto& [name, value] : item.material->properties())
        if (const TexturePtr* t = std::get_if<TexturePtr>(&value); t && *t && AwaitsUpload(**t))
            return true;
    return false;
}

}  // namespace engine
