#pragma once
// Whole-file reads and writes for the storage module; failures are logged and reported.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace engine {

// The bytes of a regular file of at most `max_bytes`; otherwise the reason ("not a regular
// file", "larger than N bytes", "cannot be read"). Reads no more than max_bytes + 1 bytes, so a
// file that grows or a device that never ends costs no more.
Result<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& file,
                                                  std::uintmax_t max_bytes);

// The file's bytes, or none when it cannot be opened or read (no log: callers decide).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

// Writes to a temporary file next to the target and renames it over the target, so a crash
// leaves either the old file or the new one. Logs an error and returns false on failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace engine
