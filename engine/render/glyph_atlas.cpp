/*
 * Packs glyph bitmaps into one texture and returns where each landed. Add asks Reserve for room on
 * the current shelf or a new one below it; when that fails it calls Grow, or StartAfresh if no
 * side can double, and tries again. The shelf cursor counts down from the top row while slots
 * count up from the bottom, so added height must move the slots. Grow and StartAfresh both replace
 * the texture and raise the generation, which outdates earlier uv rects.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps bilinear sampling from reaching a neighbour

TexturePtr NamedTexture(int w, int h) {
    auto t = Texture::Create(w, h);
    t->SetName("font atlas");
    return t;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height, int largestSide)
    : largestSide_(std::max({width, height, largestSide})) {
    texture_ = NamedTexture(width, height);
}

void GlyphAtlas::SetLargestSide(int side) {
    largestSide_ = std::max({side, texture_->width(), texture_->height()});
}

// The pointer refers into slots_: Grow rewrites its y in place and StartAfresh ends its life, so
// copy the slot before the next Add.
const GlyphAtlas::Slot* GlyphAtlas::Find(std::uint64_t key) const {
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : &it->second;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(std::uint64_t key, int w, int h,
                                                const std::uint8_t* alpha) {
    if (w <= 0 || h <= 0 || w + kPadding > largestSide_ || h + kPadding > largestSide_)
        return std::nullopt;
    Slot slot{0, 0, w, h};
    while (!Reserve(w, h, slot))
        if (!Grow()) StartAfresh();
    std::uint8_t* px = texture_->mutableData();
    for (int row = 0; row < h; ++row) {
        const int atlasRow = slot.y + h - 1 - row;  // bitmaps run top-down, the atlas bottom-up
        std::uint8_t* p = px + (std::size_t(atlasRow) * texture_->width() + slot.x) * 4;
        for (int col = 0; col < w; ++col, p += 4) {
            // White with the coverage in alpha, so under the default shader the vertex colour
            // alone tints the glyph.
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[std::size_t(row) * w + col];
        }
    }
    texture_->MarkRowsDirty(slot.y, slot.y + h - 1);
    slots_[key] = slot;
    return slot;
}

bool GlyphAtlas::Reserve(int w, int h, Slot& out) {
    const int width = texture_->width(), height = texture_->height();
    if (w + kPadding > width) return false;
    if (shelfX_ + w + kPadding > width) {
        // The shelf stays closed even if the height check below fails, so a retry after Grow
        // begins at the left edge.
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > height) return false;
    out.x = shelfX_;
    // With 256 rows and shelfY_ 0, a 20-row glyph gets y = 236 and fills rows 236 to 255; row 235
    // is its padding.
    out.y = height - shelfY_ - h;  // shelves hang from the top row
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

bool GlyphAtlas::Grow() {
    const Texture& old = *texture_;
    const bool taller = old.height() <= old.width();
    int w = old.width(), h = old.height();
    if (taller && h * 2 <= largestSide_)
        h *= 2;
    else if (w * 2 <= largestSide_)
        w *= 2;
    else if (h * 2 <= largestSide_)
        h *= 2;
    else
        return false;
    // Rows are bottom-up and shelves hang from the top, so old pixels and slots move up by the
    // added height. A wider atlas continues the shelf beside what is packed.
    auto bigger = NamedTexture(w, h);
    const int added = h - old.height();
    const std::size_t oldRow = std::size_t(old.width()) * 4, newRow = std::size_t(w) * 4;
    for (int row = 0; row < old.height(); ++row)
        std::memcpy(bigger->mutableData() + newRow * (row + added), old.data() + oldRow * row,
                    oldRow);
    // Keeps slots in step with the unchanged shelf cursor: growing from 256 to 512 rows moves y
    // from 236 to 492.
    for (auto& [key, slot] : slots_) slot.y += added;
    bigger->MarkAllDirty();
    texture_ = std::move(bigger);
    ++generation_;
    return true;
}

void GlyphAtlas::StartAfresh() {
    slots_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    texture_ = NamedTexture(texture_->width(), texture_->height());
    ++generation_;
    if (startsAfresh_++ == 0)
        LogInfo("Glyph atlas: " + std::to_string(texture_->width()) + "x" +
                std::to_string(texture_->height()) +
                " is full; it forgets its glyphs and draws them again as needed.");
}

Vec4 GlyphAtlas::UvOf(const Slot& g) const {
    const float w = float(texture_->width()), h = float(texture_->height());
    return {g.x / w, g.y / h, (g.x + g.w) / w, (g.y + g.h) / h};
}

}  // namespace engine
