/*
 * Holds RGBA pixels on the CPU and records what the backend still has to send, either as one span
 * of dirty rows or as written rectangles. A texture given a reload function loses its buffer in
 * OnUploaded, and Pixels calls that function when the bytes are next needed. Reads and paints by
 * callers go through Kept, which also discards the reload function so the buffer stays. The
 * opacity answer is cached beside the pixels and has to follow each change to them.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine {
namespace {

// Ids must stay unique for the process: the backend caches GPU objects by id, and an address
// could be reused by a later texture.
std::uint64_t NextId() {
    // Atomic, so textures made on different threads get different ids. Counting starts at 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

// The dirty range starts inverted, from height_ to -1, which means no rows; MarkRowsDirty's min
// and max then take the first reported rows as they are.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::size_t(width_) * height_ * 4, 0),
      id_(NextId()),
      dirtyLo_(height_),
      dirtyHi_(-1) {}

Texture::Texture(Image image)
    : width_(std::max(0, image.width)),
      height_(std::max(0, image.height)),
      id_(NextId()),
      dirtyLo_(height_),
      dirtyHi_(-1) {
    // The decoded pixels move in; only a picture of the wrong size costs a fresh buffer.
    if (image.rgba.size() == std::size_t(width_) * height_ * 4) {
        pixels_ = std::move(image.rgba);
    } else {
        pixels_.assign(std::size_t(width_) * height_ * 4, 0);
        LogError("Texture: image pixel data does not match its size; left transparent");
    }
    MarkAllDirty();
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

void Texture::DropPixelsAfterUpload(std::function<Image()> reload) {
    reload_ = std::move(reload);
}

// Pixels go only if a reload function is still set, so a texture that was read or painted before
// its upload keeps them.
void Texture::OnUploaded() {
    uploaded_ = true;
    regions_.clear();
    if (!reload_ || dropped_ || pixels_.empty()) return;
    IsOpaque();  // known before the pixels go
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    dropped_ = true;
}

std::vector<std::uint8_t>& Texture::Pixels() const {
    if (!dropped_) return pixels_;
    dropped_ = false;
    Image image = reload_();
    reload_ = nullptr;  // read once, kept from now on: it is read or painted
    if (image.width == width_ && image.height == height_ &&
        image.rgba.size() == std::size_t(width_) * height_ * 4) {
        pixels_ = std::move(image.rgba);
    } else {
        LogError("Texture: \"" + name_ + "\" could not be loaded again; its pixels read as clear");
        pixels_.assign(std::size_t(width_) * height_ * 4, 0);
    }
    return pixels_;
}

// The caller may paint through the returned reference, and a later reload would bring back the
// unpainted picture. Clearing reload_ stops OnUploaded from dropping the buffer again.
std::vector<std::uint8_t>& Texture::Kept() const {
    std::vector<std::uint8_t>& pixels = Pixels();
    reload_ = nullptr;
    return pixels;
}

Color32 Texture::GetPixel(int x, int y) const {
    // Checked before Kept, so a miss does not bring dropped pixels back.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &Kept()[(std::size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &Kept()[(std::size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkRowsDirty(y, y);
}

bool Texture::LoadRawTextureData(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != std::size_t(width_) * height_ * 4) return false;
    // Every byte is replaced, so a dropped buffer need not be loaded first.
    dropped_ = false;
    reload_ = nullptr;
    pixels_ = rgba;
    MarkAllDirty();
    return true;
}

// Writes pixels_ directly instead of through Kept, so reload_ survives and the texture can still
// drop its buffer after an upload.
bool Texture::WriteRegion(int x, int y, const Image& image) {
    if (!HasValidSize(image) || x < 0 || y < 0 || x + image.width > width_ ||
        y + image.height > height_) {
        LogError("Texture: a picture written outside \"" + name_ + "\" was left out");
        return false;
    }
    if (!dropped_)
        for (int row = 0; row < image.height; ++row)
            std::copy_n(image.rgba.begin() + std::ptrdiff_t(PixelOffset(image, 0, row)),
                        std::size_t(image.width) * 4,
                        pixels_.begin() + std::ptrdiff_t((std::size_t(y + row) * width_ + x) * 4));
    // Only what the GPU already holds needs sending: a first upload carries the whole.
    if (uploaded_) regions_.push_back({x, y, image});
    // A texture known to be opaque stays so unless the new picture has an alpha below 255, so only
    // its alpha bytes are scanned, not the whole texture.
    if (opaque_ == 1)
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            if (image.rgba[i] != 255) {
                opaque_ = 0;
                break;
            }
    return true;
}

bool Texture::IsOpaque() const {
    if (opaque_ < 0) {
        // Pixels, not Kept: OnUploaded calls this just before dropping the buffer and still needs
        // reload_ afterwards.
        const std::vector<std::uint8_t>& pixels = Pixels();
        bool opaque = !pixels.empty();
        for (std::size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
        opaque_ = opaque ? 1 : 0;
    }
    return opaque_ == 1;
}

// Keeps one span that covers all reports, including rows between them: with height 8, rows -2 to 3
// and then 6 to 9 are clamped to 0 to 3 and 6 to 7, and leave 0 to 7 dirty.
void Texture::MarkRowsDirty(int firstRow, int lastRowInclusive) {
    firstRow = std::max(firstRow, 0);
    lastRowInclusive = std::min(lastRowInclusive, height_ - 1);
    if (firstRow > lastRowInclusive) return;
    opaque_ = -1;
    dirtyLo_ = std::min(dirtyLo_, firstRow);
    dirtyHi_ = std::max(dirtyHi_, lastRowInclusive);
}

Image Texture::ToImage() const {
    return Image{width_, height_, Kept()};
}

// Sides are at least 1, and ids come from the same counter as Texture's, so the two kinds never
// share one.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextId()) {}

}  // namespace engine
