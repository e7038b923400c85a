#pragma once
// `--export-paintings DIR`: every saved painting written as a PNG into DIR, without a window.
#include <filesystem>

// The exit status: 0 when every saved painting was written whole (or there were none), 1 when
// some could not be written or were written without their outlines or stamps, or the store
// cannot be read, 2 when DIR cannot be made or written to. The store is only read.
int ExportPaintingsCommand(const std::filesystem::path& contentDir,
                           const std::filesystem::path& dataDir,
                           const std::filesystem::path& folder);
