#pragma once
// Whole-file reads and writes for the storage module; failures are logged and reported.
//
// Every write goes to a file this module has just created (O_EXCL, so never through a link
// someone planted at its name), reaches the disk, and only then takes its final name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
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

// Why nothing should be opened at `file`: none when it is a regular file or absent, else what
// it is instead ("a FIFO", "a socket", "a device", "a folder", "a symbolic link"). Looks without
// opening, since opening a FIFO or a device can wait for ever or act on the device.
std::optional<std::string> NotARegularFile(const std::filesystem::path& file);

// Writes to a new temporary file next to the target and renames it over the target, so a crash
// leaves either the old file or the new one. A link at the target's name is replaced, not
// followed. Logs an error and returns false on failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

enum class NewFileOutcome { Written, NameTaken, Failed };
struct NewFileResult {
    NewFileOutcome outcome;
    std::string why;  // for Failed
};

// Writes the bytes under `file` only when nothing has that name yet; never replaces anything.
// The bytes reach the disk under no name (or a hidden temporary one) before they get `file`'s
// name, so a kill at any moment leaves no partial file under it. No log: callers decide.
NewFileResult WriteNewFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Puts a folder's entries on the disk, so a file made or renamed in it is kept after a power
// cut; false when the folder cannot be opened or synced.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
