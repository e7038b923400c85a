#pragma once
// Moves a damaged file out of the way without deleting it.
#include <filesystem>
#include <optional>

namespace engine {

// Renames `file` to "<name>.corrupt-<N>" with the smallest N >= 1 that no earlier file uses,
// and moves SQLite's "-wal" / "-shm" companions along with the same N so they cannot be applied
// to a fresh file. Returns the new path, or none (logged) when the rename fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace engine
