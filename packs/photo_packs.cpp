/*
 * Answers for the family's packs from one read of the data folder, kept until Reload. Read fills
 * all_ with the packs found and shown_ with those that have a usable photo; packs, Find,
 * PictureCount and GetSprite work from shown_, damaged from all_. GetSprite turns the game's asset
 * name into a stored file name and loads that PNG unless a living sprite of it exists. Reload must
 * follow a pack's making or deletion, or the old lists stay in use.
 */
#include "packs/photo_packs.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/png.h"

namespace {

// The number after `prefix` in `asset` ("game_puzzle_3" -> 3), if that is what it is.
std::optional<int> NumberAfter(std::string_view asset, std::string_view prefix) {
    if (asset.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = asset.substr(prefix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n <= 0)
        return std::nullopt;
    return n;
}

// The stored file of the asset in the pack: the game's picture k is the k-th usable photo; a
// damaged icon gives way to the first photo's card.
std::optional<std::string> StoredAsset(const photo::PhotoPack& pack, const std::string& asset,
                                       bool iconWhole) {
    if (asset == "game_memory_back") return asset;
    // front() needs a usable photo, and there is one because GetSprite takes its pack from Find,
    // which searches only shown_.
    if (asset == "pack_icon")
        return iconWhole ? asset : "game_memory_" + std::to_string(pack.usable.front());
    for (std::string_view prefix : {"game_puzzle_", "game_memory_"}) {
        const auto k = NumberAfter(asset, prefix);
        // With usable 1, 2, 4, 5 the asset game_puzzle_3 becomes game_puzzle_4, and game_puzzle_5
        // gives nothing.
        if (k && *k <= static_cast<int>(pack.usable.size()))
            return std::string(prefix) + std::to_string(pack.usable[std::size_t(*k - 1)]);
    }
    return std::nullopt;
}

}  // namespace

PhotoPacks::PhotoPacks(engine::Runtime& runtime) : runtime_(runtime) {}

PhotoPacks& PhotoPacks::Of(engine::Runtime& runtime) {
    return runtime.app().Get<PhotoPacks>();
}

std::filesystem::path PhotoPacks::folder() const {
    const auto* data = runtime_.app().Find<engine::DataFolder>();
    return data && !data->path.empty() ? photo::PhotoPacksFolder(data->path)
                                       : std::filesystem::path();
}

void PhotoPacks::Read() {
    if (read_) return;
    // Set before the folder is looked at, so an empty or absent folder is not searched again until
    // Reload.
    read_ = true;
    all_.clear();
    shown_.clear();
    if (const auto dir = folder(); !dir.empty()) all_ = photo::ListPhotoPacks(dir);
    for (const photo::PhotoPack& pack : all_)
        if (!pack.usable.empty()) shown_.push_back(pack);
}

void PhotoPacks::Reload() {
    read_ = false;
    // A new pack can take the number of a deleted one, and its pictures would then have the same
    // keys as the old ones.
    cache_.clear();
    Read();
}

const std::vector<photo::PhotoPack>& PhotoPacks::packs() {
    Read();
    return shown_;
}

std::vector<photo::PhotoPack> PhotoPacks::damaged() {
    Read();
    std::vector<photo::PhotoPack> out;
    for (const photo::PhotoPack& pack : all_)
        if (!pack.problems.empty()) out.push_back(pack);
    return out;
}

// The pointer leads into shown_, so it does not outlast the next Reload.
const photo::PhotoPack* PhotoPacks::Find(const PackId& id) {
    for (const photo::PhotoPack& pack : packs())
        if (pack.id == id) return &pack;
    return nullptr;
}

int PhotoPacks::PictureCount(const PackId& id) {
    const photo::PhotoPack* pack = Find(id);
    return pack ? static_cast<int>(pack->usable.size()) : 0;
}

engine::SpritePtr PhotoPacks::GetSprite(const std::string& asset, const PackId& id) {
    const photo::PhotoPack* pack = Find(id);
    if (!pack) return nullptr;
    bool iconWhole = true;
    for (const std::string& problem : pack->problems)
        if (problem.find("icon") != std::string::npos) iconWhole = false;
    const auto stored = StoredAsset(*pack, asset, iconWhole);
    if (!stored) return nullptr;
    // Keyed by the stored name, so a damaged icon and the card standing in for it share one
    // sprite.
    const std::string key = id.id() + "/" + *stored;
    // An entry whose sprite has been released locks to null, and the file is loaded again.
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto held = it->second.lock()) return held;
    auto image = engine::LoadPngFile(photo::PhotoPackFile(folder(), id, *stored));
    if (!image) {
        engine::LogWarning("Photo pack " + id.id() + ": " + *stored +
                           " does not open: " + image.error());
        return nullptr;
    }
    auto texture = engine::Texture::FromImage(std::move(image).value());
    texture->SetName("photo_packs/" + key);
    auto sprite = std::make_shared<const engine::Sprite>(texture, *stored);
    cache_[key] = sprite;
    return sprite;
}
