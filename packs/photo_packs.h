#pragma once
// The family's own packs in this run: read from the data folder on first use, read again after
// one is made or deleted, and the one place that finds their pictures.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "packs/photo_pack_store.h"

namespace engine {
class Runtime;
}

class PhotoPacks {
  public:
    explicit PhotoPacks(engine::Runtime& runtime);
    static PhotoPacks& Of(engine::Runtime& runtime);

    // Every pack with at least one usable photo, oldest first.
    const std::vector<photo::PhotoPack>& packs();
    // Damaged packs, those with nothing left included, for the grown-ups' corner.
    std::vector<photo::PhotoPack> damaged();
    const photo::PhotoPack* Find(const PackId& id);
    // How many pictures a game of the pack has: its usable photos; 0 for any other pack.
    int PictureCount(const PackId& id);
    void Reload();

    // The pack's picture for a built-in asset name ("game_puzzle_2" is its second usable
    // photo); null when there is none.
    engine::SpritePtr GetSprite(const std::string& asset, const PackId& id);

    std::filesystem::path folder() const;

  private:
    void Read();
    engine::Runtime& runtime_;
    bool read_ = false;
    std::vector<photo::PhotoPack> all_;
    std::vector<photo::PhotoPack> shown_;
    // Decoded once while a screen holds them.
    std::map<std::string, std::weak_ptr<const engine::Sprite>> cache_;
};
