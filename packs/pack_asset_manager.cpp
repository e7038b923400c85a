#include "packs/pack_asset_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/resources.h"
#include "packs/disabled_packs.h"
#include "packs/sprite_container.h"

engine::Handle<PackAssetManager> PackAssetManager::instance;

namespace {

std::optional<std::vector<std::string>>& DisabledList() {
    static std::optional<std::vector<std::string>> list;
    return list;
}

}  // namespace

std::string PackAssetPath(const std::string& packId, const std::string& asset) {
    return "packs/" + packId + "/" + asset;
}

const std::vector<std::string>& PackAssetManager::disabledPacks() {
    auto& list = DisabledList();
    if (list) return *list;
    list.emplace();
    engine::Runtime* rt = engine::Runtime::Current();
    const auto* resources = rt ? rt->Service<engine::Resources>() : nullptr;
    if (!resources) return *list;
    if (std::optional<std::string> text = resources->LoadText("disabled_packs"))
        *list = ParseDisabledPacks(*text);
    return *list;
}

bool PackAssetManager::IsDisabled(const std::string& packId) {
    const auto& list = disabledPacks();
    return std::find(list.begin(), list.end(), packId) != list.end();
}

void PackAssetManager::ResetForTests() {
    DisabledList().reset();
    instance.Reset();
}

engine::SpritePtr PackAssetManager::GetSprite(const std::string& asset) const {
    return GetSprite(asset, currentPack);
}

engine::SpritePtr PackAssetManager::GetSprite(const std::string& asset,
                                              const std::string& bundleName) const {
    // No cache here: the sprite library keeps what screens hold and drops the rest.
    const std::string path = PackAssetPath(bundleName, asset);
    std::optional<SpriteContainer> container = LoadSpriteContainer(runtime(), path);
    if (container && container->sprite) return container->sprite;
    // A broken file was already named by the sprite library; a missing one is named here.
    if (!container && reportedMissing_.insert(path).second)
        engine::LogWarning("PackAssetManager: no picture '" + path + "'; showing the fallback.");
    return missingSprite;
}
