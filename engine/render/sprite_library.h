#pragma once
// Sprite resources loaded by path from the content folder and kept until nothing else holds
// them and ReleaseUnused runs (screens ask for that after they leave).
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/asset_releaser.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"

namespace engine {

class SpriteLibrary : public AssetReleaser {
  public:
    explicit SpriteLibrary(const Resources& resources) : resources_(resources) {}

    // The sprite at a resource path such as "ui/common/back"; null when there is none. A missing
    // or undecodable picture is logged the first time it is asked for and not looked up again
    // (content does not change while the app runs). Pivot centred, 1 unit a pixel.
    SpritePtr Load(std::string_view path);
    // A sprite of a pixel rectangle of the texture at path.
    SpritePtr LoadPart(std::string_view path, RectF rectPixels, std::string name);
    // Drops every cached sprite that only this library still holds.
    void ReleaseUnused() override;
    std::size_t cachedCount() const { return cache_.size(); }

  private:
    TexturePtr LoadTexture(std::string_view path);
    const Resources& resources_;
    std::map<std::string, SpritePtr, std::less<>> cache_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;  // paths with no usable picture
};

}  // namespace engine
