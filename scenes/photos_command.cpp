/*
 * Makes a photo pack from the files given: it checks and locks the data folder, loads and cuts
 * each photo, creates the pack and prints its id. A bad file costs only itself, while too few good
 * ones end the command before anything is created.
 */
#include "scenes/photos_command.h"

#include <iostream>

#include "engine/core/log.h"
#include "engine/storage/data_folder_lock.h"
#include "packs/photo_import.h"
#include "packs/photo_pack_store.h"

int AddPhotosCommand(const std::filesystem::path& dataDir, const std::string& name,
                     const std::vector<std::string>& files) {
    // A running copy numbers and writes its packs too: two writers could take the same number.
    if (const auto problem = engine::DataFolderProblem(dataDir)) {
        engine::LogError("--add-photos: " + *problem + ". No pack made.");
        return 1;
    }
    // Kept in a local until the function returns, so that it spans the creation of the pack below.
    const engine::DataFolderLock lock = engine::DataFolderLock::Take(dataDir);
    if (lock.state() == engine::DataFolderLock::State::OtherCopy) {
        engine::LogError("--add-photos: " + lock.why() + "; close it and try again. No pack made.");
        return 1;
    }
    // Only a warning: the pack is still made, without protection from a second writer.
    if (lock.state() == engine::DataFolderLock::State::NoLock)
        engine::LogWarning("--add-photos: the data folder cannot be locked: " + lock.why());
    std::vector<photo::PhotoPictures> photos;
    for (const std::string& file : files) {
        // Counts loaded photos, not files, so an unusable file takes no place. Going on instead of
        // stopping lets every surplus file be named.
        if (photos.size() == std::size_t(photo::kMaxPhotos)) {
            engine::LogWarning("--add-photos: skipped " + file + ": a pack holds at most " +
                               std::to_string(photo::kMaxPhotos) + " photos.");
            continue;
        }
        auto upright = photo::LoadPhoto(file);
        if (!upright) {
            engine::LogWarning("--add-photos: skipped " + file + ": " + upright.error() + ".");
            continue;
        }
        photos.push_back(photo::CutPictures(*upright));
    }
    if (photos.size() < std::size_t(photo::kMinPhotos)) {
        engine::LogError("--add-photos: " + std::to_string(photos.size()) +
                         " usable photos; a pack needs at least " +
                         std::to_string(photo::kMinPhotos) + ". No pack made.");
        return 2;
    }
    auto pack = photo::CreatePhotoPack(photo::PhotoPacksFolder(dataDir), name, photos);
    if (!pack) {
        engine::LogError("--add-photos: " + pack.error() + ". No pack made.");
        return 1;
    }
    engine::LogInfo("--add-photos: made the pack \"" + name + "\" of " +
                    std::to_string(photos.size()) + " photos.");
    // Printed after the log line, so that the id is the last line on the standard output.
    std::cout << pack->id.id() << std::endl;
    return 0;
}
