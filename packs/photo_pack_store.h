#pragma once
// The family's own packs, kept in the data folder: one folder per pack holding its record
// (pack.json: the name and the number of photos) and its pictures as PNG files named like a
// built-in pack's assets. A pack is written whole into a hidden folder and renamed into place,
// and deleted by the reverse, so a kill at any moment leaves either the whole pack or none.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/image.h"
#include "packs/photo_rules.h"
#include "shell/screen_args.h"

namespace photo {

inline constexpr int kMinPhotos = 4;
inline constexpr int kMaxPhotos = 12;

// The ids of the family's packs are "photos_" and a number, never a built-in pack's.
bool IsPhotoPackId(const std::string& id);

struct PhotoPack {
    PackId id;
    std::string name;
    // The stored numbers (from 1) of the photos whose pictures are whole, in order: the game's
    // picture k is stored photo usable[k - 1].
    std::vector<int> usable;
    // What is damaged or missing, for the grown-ups' corner; empty for a whole pack.
    std::vector<std::string> problems;
};

// The data folder's subfolder that holds the packs.
std::filesystem::path PhotoPacksFolder(const std::filesystem::path& dataFolder);
// The PNG of a pack's asset ("game_puzzle_3", "pack_icon").
std::filesystem::path PhotoPackFile(const std::filesystem::path& packsFolder, const PackId& id,
                                    const std::string& asset);

// Every pack in the folder with at least one usable photo, oldest first; damaged ones keep
// what is left and say what is not. Leftovers of an interrupted creation or deletion are
// removed.
std::vector<PhotoPack> ListPhotoPacks(const std::filesystem::path& packsFolder);

// Makes a pack of these photos' pictures (kMinPhotos to kMaxPhotos of them); its icon is the
// first photo's.
engine::Result<PhotoPack> CreatePhotoPack(const std::filesystem::path& packsFolder,
                                          const std::string& name,
                                          const std::vector<PhotoPictures>& photos);

// Removes the pack and every file of it; false (logged) when it cannot be.
bool DeletePhotoPack(const std::filesystem::path& packsFolder, const PackId& id);

// The back shared by a photo pack's memory cards, drawn here.
engine::Image PhotoCardBack();

}  // namespace photo
