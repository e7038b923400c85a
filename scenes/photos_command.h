#pragma once
// `--add-photos NAME FILE...`: a pack made of the family's photos, without a window.
#include <filesystem>
#include <string>
#include <vector>

// The exit status: 0 when the pack was made (its id is the last line on the standard output),
// 2 when fewer than 4 of the files are usable photos or there is no name, 1 when the pack
// cannot be written. Every file that cannot be used is named with the reason and skipped.
int AddPhotosCommand(const std::filesystem::path& dataDir, const std::string& name,
                     const std::vector<std::string>& files);
