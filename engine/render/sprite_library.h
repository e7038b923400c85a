#pragma once
// Sprite resources loaded by path from the content folder and kept until nothing else holds
// them and ReleaseUnused runs (screens ask for that after they leave). Pictures of an atlas
// group share pages, so the UI drawn from them batches into few draw calls; a sprite of a page
// shows its part of it. The group's layout is worked out from the files' sizes the first time
// one of them is asked for, and each picture is decoded and written onto its page only when it
// is asked for itself, so no single load decodes a whole page.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_releaser.h"
#include "engine/render/atlas_packing.h"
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
    // Starts decoding these pictures on worker threads; the first Load of each takes the
    // result, waiting for it if need be. For pictures with a texture of their own, wanted soon
    // (the first frame's). A picture that does not decode is read again, and logged, by Load.
    void Prefetch(const std::vector<std::string>& paths);
    // The pictures drawn from the same texture as `path` (its atlas page's, once the page is
    // laid out), `path` among them; `path` alone for one with a texture of its own.
    std::vector<std::string> SharingTexture(std::string_view path) const;
    // Drops every cached sprite that only this library still holds.
    void ReleaseUnused() override;
    std::size_t cachedCount() const { return cache_.size(); }

    // Packs these pictures together from now on. Only pictures drawn as sprites belong in a
    // group (not those a material samples whole or the code reads); one with a side over
    // kAtlasLargest pixels keeps a texture of its own, as does one already loaded or grouped.
    void AddAtlasGroup(const std::vector<std::string>& paths);
    static constexpr int kAtlasLargest = 512;
    static constexpr int kAtlasPageSide = 2048;

  private:
    struct AtlasPage {
        std::weak_ptr<Texture> texture;
        // The pictures written on it so far; its reload composes them again.
        std::shared_ptr<std::vector<std::size_t>> placed;
    };
    struct AtlasGroup {
        std::vector<std::string> paths;
        std::vector<std::filesystem::path> files;  // per path; empty: none
        AtlasLayout layout;                        // placement page -1: loaded on its own
        std::vector<AtlasPage> pages;
    };
    TexturePtr LoadTexture(std::string_view path);
    Result<Image> Decode(std::string_view path);
    SpritePtr LoadFromAtlas(AtlasGroup& group, std::size_t index);
    TexturePtr MakePage(AtlasGroup& group, int page);
    bool PlacePicture(AtlasGroup& group, std::size_t index, Texture& page);
    void PackGroup(AtlasGroup& group);
    const Resources& resources_;
    std::vector<std::unique_ptr<AtlasGroup>> groups_;
    std::map<std::string, std::pair<AtlasGroup*, std::size_t>, std::less<>> grouped_;
    std::map<std::string, SpritePtr, std::less<>> cache_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;  // paths with no usable picture
    std::map<std::string, std::future<Result<Image>>, std::less<>> prefetched_;
};

}  // namespace engine
