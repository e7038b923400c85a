#pragma once
// Textures as plain data: RGBA pixels kept on the CPU (rows bottom-up) plus a record of which
// rows changed, so the backend uploads only those. A texture that can be loaded again (art from
// the content folder) gives up its CPU pixels once uploaded; the first read or write brings
// them back from the source and keeps them from then on. Render targets live on the GPU only
// and are read back through the renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
  public:
    Texture(int width, int height);  // transparent black
    explicit Texture(Image image);
    static std::shared_ptr<Texture> Create(int width, int height);
    static std::shared_ptr<Texture> FromImage(Image image);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) {
        filter_ = f;
        ++version_;
    }

    // Pixel access; (0,0) is the bottom-left pixel.
    // Reading or writing the pixels keeps them on the CPU from then on.
    const std::uint8_t* data() const { return Kept().data(); }
    std::size_t byteSize() const { return std::size_t(width_) * height_ * 4; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);  // marks the row dirty
    // Replaces all pixels; the size must be width × height × 4 (otherwise false, nothing changes).
    bool LoadRawTextureData(const std::vector<std::uint8_t>& rgba);
    const std::vector<std::uint8_t>& GetRawTextureData() const { return Kept(); }
    // Direct writes; callers then report the rows they touched.
    std::uint8_t* mutableData() { return Kept().data(); }
    void MarkRowsDirty(int firstRow, int lastRowInclusive);
    void MarkAllDirty() { MarkRowsDirty(0, height_ - 1); }
    Image ToImage() const;
    // Every pixel is fully opaque (worked out once, and again after the pixels change).
    bool IsOpaque() const;

    // Puts a picture's pixels at (x, y), bottom-left, inside the texture (else false, nothing
    // changes). Once on the GPU only that rectangle is sent again, and with the CPU pixels
    // dropped only the GPU gets them: the reload must give them back with the rest.
    bool WriteRegion(int x, int y, const Image& image);
    struct Region {
        int x = 0, y = 0;
        Image pixels;
    };
    // Rectangles written since the last upload, for the backend to send.
    const std::vector<Region>& pendingRegions() const { return regions_; }
    void ClearPendingRegions() { regions_.clear(); }

    // Lets the texture drop its CPU pixels after its first upload; `reload` gives them back
    // (the same picture) when something reads them later.
    void DropPixelsAfterUpload(std::function<Image()> reload);
    // The pixels for an upload (without keeping them); then OnUploaded once all are sent.
    const std::uint8_t* uploadData() const { return Pixels().data(); }
    void OnUploaded();
    // The CPU pixels are gone until the next read.
    bool pixelsDropped() const { return dropped_; }

    // Backend bookkeeping.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    bool hasDirtyRows() const { return dirtyLo_ <= dirtyHi_; }
    int dirtyFirstRow() const { return dirtyLo_; }
    int dirtyLastRow() const { return dirtyHi_; }
    void ClearDirty() {
        dirtyLo_ = height_;
        dirtyHi_ = -1;
    }

  private:
    std::vector<std::uint8_t>& Pixels() const;  // brings dropped pixels back
    std::vector<std::uint8_t>& Kept() const;    // the same, and never drops them again

    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<Image()> reload_;
    mutable bool dropped_ = false;
    bool uploaded_ = false;
    std::vector<Region> regions_;
    std::string name_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int dirtyLo_, dirtyHi_;
    mutable signed char opaque_ = -1;  // -1 unknown, else 0 or 1
};

using TexturePtr = std::shared_ptr<Texture>;

// A GPU-only color target of a fixed size; the renderer draws into it and reads it back.
class RenderTexture {
  public:
    RenderTexture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }

  private:
    int width_, height_;
    std::uint64_t id_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
