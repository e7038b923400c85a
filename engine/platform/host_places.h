#pragma once
// What each host (the desktop's blocking loop, the browser's animation frames) settles for a
// run before it starts: whether it has a window, where its content and its saves are.
#include <filesystem>
#include <optional>

#include "engine/platform/app_host.h"
#include "engine/storage/data_folder_lock.h"

namespace engine {

// Settles `options` for this host (headless without a display, the content folder found) and
// returns the folder for the saves; nullopt, with the reason logged, ends the run with status 1.
std::optional<std::filesystem::path> SettleHostPlaces(Options& options, const AppConfig& config);

// Claims the saves in `dataDir` for this copy of the app for as long as the result lives: the
// desktop locks a file there, the browser page holds a lock across its tabs.
DataFolderLock LockDataFolder(const std::filesystem::path& dataDir);

}  // namespace engine
