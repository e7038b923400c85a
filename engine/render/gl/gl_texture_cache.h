#pragma once
// GPU copies of CPU textures, keyed by Texture::id(). Uploads lazily on first use, then
// re-uploads only the rows a texture reports dirty. Entries of textures that died are dropped
// by Sweep(). Every texture clamps to its edge: GLES2 allows nothing else for
// non-power-of-two sizes, and UI sprites must not bleed across the border.
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

struct TextureUploadStats {
    std::uint64_t fullUploads = 0;   // glTexImage2D of a whole texture
    std::uint64_t rowsUploaded = 0;  // rows sent by partial updates (glTexSubImage2D)
    std::uint64_t partialUploads = 0;
};

class GlTextureCache {
  public:
    GlTextureCache();
    // Binds the texture (null: 1×1 white) to the given unit, uploading what changed first.
    void Bind(const TexturePtr& texture, int unit);
    void Release(std::uint64_t textureId);
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    const TextureUploadStats& stats() const { return stats_; }

  private:
    struct Entry {
        GlTexture gl;
        std::weak_ptr<Texture> owner;
        std::uint64_t version = 0;  // filter mode applied at this texture version
        int width = 0, height = 0;
    };
    void Upload(Texture& texture, Entry& entry);

    GlTexture white_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    TextureUploadStats stats_;
};

}  // namespace engine
