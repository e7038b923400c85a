/*
 * Exports the saved paintings by opening the preferences store for reading, giving it to a
 * PaintingExport job and turning the job's counts into one log line and an exit status. Each stage
 * returns early with its own message, so WriteAll runs only with a readable store, a usable folder
 * and at least one painting.
 */
#include "scenes/paintings_command.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "games/paint/painting_export.h"

int ExportPaintingsCommand(const std::filesystem::path& contentDir,
                           const std::filesystem::path& dataDir,
                           const std::filesystem::path& folder) {
    const engine::Resources content(contentDir);
    const std::filesystem::path file = dataDir / "preferences.db";
    // Only read: the store stays byte for byte as it was, whatever is found in it.
    auto store = engine::PreferencesStore::OpenForReading(file);
    if (!store) {
        engine::LogError("--export-paintings: the store " + store.error() +
                         "; no painting could be read and nothing was written.");
        return 1;
    }
    paint::PaintingExport job(content, **store, folder, paint::TodayForFileNames());
    std::string why;
    // Tried before the paintings are counted, so an unusable folder gives 2 even when there is
    // nothing to export.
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
    std::string summary = "--export-paintings: wrote " + std::to_string(job.written().size()) +
                          " of " + std::to_string(job.total()) + " paintings into " +
                          folder.string();
    if (job.incomplete() > 0)
        summary += "; " + std::to_string(job.incomplete()) +
                   " without their outlines or some stamps (their pack or pictures are missing)";
    if (job.failed() > 0) summary += "; " + std::to_string(job.failed()) + " could not be written";
    // Either kind of shortfall makes the line a warning and the status 1: with 5 paintings, none
    // failed and 1 incomplete, the command still returns 1.
    const bool all = job.failed() == 0 && job.incomplete() == 0;
    if (all)
        engine::LogInfo(summary + ".");
    else
        engine::LogWarning(summary + ".");
    return all ? 0 : 1;
}
