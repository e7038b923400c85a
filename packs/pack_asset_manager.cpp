#include "packs/pack_asset_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/resources.h"
#include "packs/disabled_packs.h"
#include "packs/photo_packs.h"
#include "packs/sprite_container.h"

namespace {

// No value means the list has not been read yet; an empty vector means it was read and hides
// nothing.
struct DisabledList {
    std::optional<std::vector<std::string>> ids;
};

}  // namespace

PackAssetManager* PackAssetManager::Of(engine::Runtime& runtime) {
    return runtime.app().Find<PackAssetManager>();
}

void PackAssetManager::OnCreate() {
    runtime().app().Lend(this);
}

std::string PackFolder(const std::string& packId) {
    return "packs/" + packId;
}

std::string PackAssetPath(const std::string& packId, const std::string& asset) {
    return PackFolder(packId) + "/" + asset;
}

const std::vector<std::string>& PackAssetManager::DisabledPacks(engine::Runtime& runtime) {
    auto& list = runtime.app().Get<DisabledList>().ids;
    if (list) return *list;
    list.emplace();
    const auto* resources = runtime.app().Find<engine::Resources>();
    if (!resources) return *list;
    if (std::optional<std::string> text = resources->LoadText("disabled_packs"))
        *list = ParseDisabledPacks(*text);
    return *list;
}

bool PackAssetManager::IsDisabled(engine::Runtime& runtime, const std::string& packId) {
    const auto& list = DisabledPacks(runtime);
    return std::find(list.begin(), list.end(), packId) != list.end();
}

engine::SpritePtr PackAssetManager::GetSprite(const std::string& asset, const PackId& pack) const {
    // The family's own packs live in the data folder, not among the packaged resources.
    if (photo::IsPhotoPackId(pack.id())) {
        engine::SpritePtr sprite = PhotoPacks::Of(runtime()).GetSprite(asset, pack);
        return sprite ? sprite : missingSprite;
    }
    // No cache here: the sprite library keeps what screens hold and drops the rest.
    const std::string path = PackAssetPath(pack.id(), asset);
    std::optional<SpriteContainer> container = LoadSpriteContainer(runtime(), path);
    if (container && container->sprite) return container->sprite;
    // A broken file was already named by the sprite library; a missing one is named here.
    if (!container && reportedMissing_.insert(path).second)
        engine::LogWarning("PackAssetManager: no picture '" + path + "'; showing the fallback.");
    return missingSprite;
}
