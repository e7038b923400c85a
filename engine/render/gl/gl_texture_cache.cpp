/*
 * Bind selects the unit, finds or creates the entry for the texture's id, and lets Upload bring
 * the GPU copy up to date before the draw. Upload sends the whole image when the size differs,
 * otherwise just the pending regions and dirty rows. Entries hold weak references, so the cache
 * never keeps a texture alive.
 */
#include "engine/render/gl/gl_texture_cache.h"

namespace engine {
namespace {

// Acts on the texture bound to the active unit, so the caller binds first.
void ApplySampling(FilterMode filter) {
    const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// White leaves a colour unchanged when multiplied, so an item without a texture shows its vertex
// colour.
GlTextureCache::GlTextureCache() : white_(MakeGlTexture()) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    ApplySampling(FilterMode::Point);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

void GlTextureCache::Bind(const TexturePtr& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        glBindTexture(GL_TEXTURE_2D, white_.get());
        return;
    }
    // A fresh entry has size 0x0, while empty textures have returned above, so its first Upload
    // always takes the whole-image path.
    auto [it, fresh] = entries_.try_emplace(texture->id());
    Entry& entry = it->second;
    if (fresh) {
        entry.gl = MakeGlTexture();
        entry.owner = texture;
    }
    glBindTexture(GL_TEXTURE_2D, entry.gl.get());
    Upload(*texture, entry);
}

void GlTextureCache::Upload(Texture& texture, Entry& entry) {
    if (entry.version != texture.version()) {
        ApplySampling(texture.filterMode());
        entry.version = texture.version();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // glTexSubImage2D can only write inside existing storage, so a new size needs glTexImage2D.
    if (entry.width != texture.width() || entry.height != texture.height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.uploadData());
        entry.width = texture.width();
        entry.height = texture.height();
        ++stats_.fullUploads;
        texture.ClearDirty();
        texture.OnUploaded();
        return;
    }
    // Regions go before the dirty rows, so where both cover a pixel, the rows win.
    for (const Texture::Region& region : texture.pendingRegions()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.pixels.width,
                        region.pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, region.pixels.rgba.data());
        stats_.rowsUploaded += std::uint64_t(region.pixels.height);
        ++stats_.partialUploads;
    }
    texture.ClearPendingRegions();
    if (texture.hasDirtyRows()) {
        const int first = texture.dirtyFirstRow();
        // Both ends are inclusive: rows 10 to 14 make 5. At a width of 256 the data then starts 10
        // * 256 * 4 = 10240 bytes in.
        const int rows = texture.dirtyLastRow() - first + 1;
        const std::uint8_t* start = texture.uploadData() + std::size_t(first) * texture.width() * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, start);
        stats_.rowsUploaded += std::uint64_t(rows);
        ++stats_.partialUploads;
    }
    texture.ClearDirty();
}

void GlTextureCache::Release(std::uint64_t textureId) {
    entries_.erase(textureId);
}

void GlTextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine
