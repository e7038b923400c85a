/*
 * Drawing here only keeps records: the items and vertices of the latest list in batch order, and
 * the clear colours of the screen and of each target. Reading pixels back gives an image filled
 * with the clear colour, so drawn items never show in it.
 */
#include "engine/render/null_renderer.h"

#include "engine/core/log.h"
#include "engine/render/batcher.h"

namespace engine {

// Vertices are repacked in batch order, so each copied item needs a new start. If the first two
// items drawn have 6 vertices each, the second starts at 6, wherever it lay in the list.
NullRenderer::Frame NullRenderer::Record(const DrawList& list) const {
    Frame f;
    const auto batches = BuildBatches(list);
    f.drawCalls = int(batches.size());
    for (const Batch& b : batches)
        for (std::size_t i : b.items) {
            const DrawItem& item = list.items()[i];
            f.items.push_back(item);
            // Must be set before the insert below, while the size is still this item's start.
            f.items.back().firstVertex = std::uint32_t(f.vertices.size());
            const auto first = list.vertices().begin() + item.firstVertex;
            f.vertices.insert(f.vertices.end(), first, first + item.vertexCount);
        }
    return f;
}

void NullRenderer::Draw(const DrawList& list, int viewportWidth, int viewportHeight) {
    lastFrame_ = Record(list);
    lastFrame_.viewportWidth = viewportWidth;
    lastFrame_.viewportHeight = viewportHeight;
    screenClear_ = list.clearColor;
    screenWidth_ = viewportWidth;
    screenHeight_ = viewportHeight;
    ++framesDrawn_;
}

// Replaces lastFrame_ as Draw does, but leaves framesDrawn_ and the screen's colour and size
// alone.
void NullRenderer::DrawToTarget(const DrawList& list, RenderTexture& target) {
    lastFrame_ = Record(list);
    lastFrame_.viewportWidth = target.width();
    lastFrame_.viewportHeight = target.height();
    lastFrame_.targetId = target.id();
    targetClears_[target.id()] = list.clearColor;
}

Image NullRenderer::Filled(int width, int height, Color c) {
    Image image{width, height, {}};
    // Adding 0.5 makes the cast round to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
    // Clamping keeps the result within a byte.
    const Color32 c32{static_cast<unsigned char>(Clamp01(c.r) * 255 + 0.5f),
                      static_cast<unsigned char>(Clamp01(c.g) * 255 + 0.5f),
                      static_cast<unsigned char>(Clamp01(c.b) * 255 + 0.5f),
                      static_cast<unsigned char>(Clamp01(c.a) * 255 + 0.5f)};
    image.rgba.reserve(std::size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {c32.r, c32.g, c32.b, c32.a});
    return image;
}

Image NullRenderer::ReadPixels(RenderTexture& target) {
    auto it = targetClears_.find(target.id());
    // A target that was never drawn to gives an empty 0x0 image.
    if (it == targetClears_.end()) return Image{0, 0, {}};
    return Filled(target.width(), target.height(), it->second);
}

Image NullRenderer::ReadScreen() {
    if (framesDrawn_ == 0) return Image{0, 0, {}};
    return Filled(screenWidth_, screenHeight_, screenClear_);
}

// The sources are checked only for being present, not compiled. A name may be registered again.
bool NullRenderer::RegisterShader(const std::string& name, const std::string& vertexSrc,
                                  const std::string& fragmentSrc) {
    if (name.empty() || vertexSrc.empty() || fragmentSrc.empty()) {
        LogError("NullRenderer: shader '" + name + "' has no source");
        return false;
    }
    shaders_[name] = true;
    return true;
}

}  // namespace engine
