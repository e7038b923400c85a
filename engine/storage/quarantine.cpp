/*
 * Finds the first number whose names are free for the file and both its companions, then renames
 * the main file and after it the companions that exist.
 */
#include "engine/storage/quarantine.h"

#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

// Looks at the link itself, so a dangling symlink also counts as taken.
bool Taken(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    static constexpr const char* kCompanions[] = {"-wal", "-shm"};
    for (int n = 1; n < 100000; ++n) {
        const std::string tag = ".corrupt-" + std::to_string(n);
        const auto target = WithSuffix(file, tag);
        bool free = !Taken(target);
        // One leftover is enough to skip a number: if only "a.corrupt-1-wal" exists, the file
        // becomes "a.corrupt-2".
        for (const char* c : kCompanions) free = free && !Taken(WithSuffix(target, c));
        if (!free) continue;

        std::error_code ec;
        // The main file goes first: if this fails, the companions have not moved and still stand
        // beside it.
        std::filesystem::rename(file, target, ec);
        if (ec) {
            LogError("Cannot move " + file.string() + " aside: " + ec.message());
            return std::nullopt;
        }
        for (const char* c : kCompanions) {
            const auto companion = WithSuffix(file, c);
            if (Taken(companion)) std::filesystem::rename(companion, WithSuffix(target, c), ec);
        }
        return target;
    }
    LogError("Cannot move " + file.string() + " aside: no free name");
    return std::nullopt;
}

}  // namespace engine
