#pragma once
// Packaged resources read from a content folder. A resource is named by its path relative to
// the folder without extension ("strings", "packs/natal/game_puzzle_1"); the loaders try the
// extensions they know. Names are outside input: invalid ones are refused with a warning. A
// missing resource is a normal empty result and is not logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/image.h"

namespace engine {

class Resources {
  public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The file for `name` + `extension` ("" for none, otherwise with its dot: ".png") when it
    // exists as a regular file.
    std::optional<std::filesystem::path> Resolve(std::string_view name,
                                                 std::string_view extension) const;
    bool Exists(std::string_view name, std::span<const std::string_view> extensions) const;
    // The resources directly in `folder` with that extension (".png"), named as above, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Text resources (the dictionary, lists) larger than this are refused, logged.
    static constexpr std::uintmax_t kMaxTextBytes = 16 * 1024 * 1024;
    // Tries .csv, .txt, .json, then no extension. A leading UTF-8 byte order mark is dropped.
    std::optional<std::string> LoadText(std::string_view name) const;
    // The first of `extensions` that exists, read whole.
    std::optional<std::vector<std::uint8_t>> LoadBytes(
        std::string_view name, std::span<const std::string_view> extensions) const;
    // The .png resource decoded (rows bottom-up). Fails when missing (not logged) or when the
    // file is not a valid PNG (logged as a warning).
    Result<Image> LoadImage(std::string_view name) const;

  private:
    // The first existing file among `extensions`; none for missing or invalid names.
    std::optional<std::filesystem::path> Find(std::string_view name,
                                              std::span<const std::string_view> extensions) const;

    std::filesystem::path root_;
};

}  // namespace engine
