/*
 * Turns configured entries into full paths, then picks the first that is a folder.
 */
#include "engine/platform/content_location.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> ContentCandidates(const fs::path& programDir,
                                        const std::vector<std::string>& entries) {
    std::vector<fs::path> out;
    for (const auto& e : entries) {
        if (e.empty()) continue;
        const fs::path p(e);
        // From /opt/app/bin, "../share/app" becomes /opt/app/share/app, worked out on the text
        // alone.
        out.push_back(p.is_absolute() ? p.lexically_normal() : (programDir / p).lexically_normal());
    }
    return out;
}

std::optional<fs::path> FindContentDir(const std::vector<fs::path>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        // With ec, a path that cannot be examined is passed over instead of throwing.
        if (fs::is_directory(c, ec)) return c;
    }
    return std::nullopt;
}

}  // namespace engine
