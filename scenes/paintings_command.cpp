/*
 * Drives one PaintingExport job over the preferences store in the data directory and turns its
 * counts into a log line and an exit status. The job's calls go in order: open the folder, look at
 * the total, write, then read what was written and what failed.
 */
#include "scenes/paintings_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "games/paint/painting_export.h"

int ExportPaintingsCommand(const std::filesystem::path& contentDir,
                           const std::filesystem::path& dataDir,
                           const std::filesystem::path& folder) {
    const engine::Resources content(contentDir);
    const std::filesystem::path file = dataDir / "preferences.db";
    // With the error code passed in, a failed check answers false instead of throwing.
    std::error_code ec;
    // No store yet is no paintings; opening one would make it.
    std::unique_ptr<engine::PreferencesStore> store =
        std::filesystem::exists(file, ec) ? engine::PreferencesStore::Open(file)
                                          : engine::PreferencesStore::OpenInMemory();
    paint::PaintingExport job(content, *store, folder, paint::TodayForFileNames());
    std::string why;
    // The folder comes before the count, so an unusable folder gives 2 even when there is nothing
    // to export.
    if (!job.OpenFolder(&why)) {
        engine::LogError("--export-paintings: " + why + "; nothing written.");
        return 2;
    }
    if (job.total() == 0) {
        engine::LogInfo("--export-paintings: there are no saved paintings in " + dataDir.string() +
                        "; nothing written.");
        return 0;
    }
    job.WriteAll();
    engine::LogInfo("--export-paintings: wrote " + std::to_string(job.written().size()) + " of " +
                    std::to_string(job.total()) + " paintings into " + folder.string() + ".");
    return job.failed() == 0 ? 0 : 1;
}
