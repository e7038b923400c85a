#pragma once
// Where the content folder is when no --content is given: an installed program keeps it in
// share/ beside its bin/ folder, a build tree beside the program or in the source checkout.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The places to look, in order: a relative entry is taken from the program's own folder, an
// absolute one as it is.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& programDir,
                                                     const std::vector<std::string>& entries);

// The first candidate that is a folder.
std::optional<std::filesystem::path> FindContentDir(
    const std::vector<std::filesystem::path>& candidates);

}  // namespace engine
