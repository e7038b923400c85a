/*
 * Turns resource names into files under root_ and reads them. Resolve(), Exists() and the loaders
 * all go through Find(), which checks the name and each extension before building a path, then
 * takes the first candidate that is a regular file. LoadImage() builds on LoadBytes() and decodes
 * the result. List() works the other way, from the files in a folder back to names the loaders
 * accept.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/png.h"
#include "engine/storage/resource_name.h"

namespace engine {
namespace {

// The order is the priority: with both "a.csv" and "a.txt" present, LoadText("a") reads "a.csv".
constexpr std::array<std::string_view, 4> kTextExtensions = {".csv", ".txt", ".json", ""};
constexpr std::array<std::string_view, 1> kImageExtensions = {".png"};

bool CheckName(std::string_view name) {
    if (IsValidResourceName(name)) return true;
    std::string shown;
    // A NUL is spelled out as \0 so that it stays visible in the log line.
    for (const char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    LogWarning("Resources: invalid resource name \"" + shown + "\"");
    return false;
}

// The name rules are reused on what follows the dot, so "." and ".." fail. They would let "/"
// through between parts, hence the separate test.
bool ValidExtension(std::string_view extension) {
    return extension.empty() ||
           (extension.front() == '.' && IsValidResourceName(extension.substr(1)) &&
            extension.find('/') == std::string_view::npos);
}

}  // namespace

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name,
                                                        std::string_view extension) const {
    return Find(name, std::span<const std::string_view>(&extension, 1));
}

bool Resources::Exists(std::string_view name, std::span<const std::string_view> extensions) const {
    return Find(name, extensions).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::string_view extension) const {
    std::vector<std::string> names;
    if (!CheckName(folder) || extension.empty() || !ValidExtension(extension)) return names;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets ec, so the loop is skipped and the list
    // comes back empty.
    for (std::filesystem::directory_iterator it(root_ / std::string(folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        std::error_code kind;
        if (file.extension() != extension || !it->is_regular_file(kind)) continue;
        // Only the last extension is removed: "a.b.png" in "packs" is listed as "packs/a.b".
        const std::string name = std::string(folder) + "/" + file.stem().string();
        if (IsValidResourceName(name)) names.push_back(name);
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view name, std::span<const std::string_view> extensions) const {
    if (!CheckName(name)) return std::nullopt;
    for (const std::string_view extension : extensions) {
        if (!ValidExtension(extension)) {
            LogWarning("Resources: invalid extension \"" + std::string(extension) + "\"");
            continue;
        }
        std::filesystem::path file = root_ / std::string(name);
        // Appends rather than replacing an extension, so "a.b" becomes "a.b.png" and names from
        // List() lead back to their files.
        file += std::string(extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    const auto file = Find(name, kTextExtensions);
    if (!file) return std::nullopt;
    auto bytes = ReadFileBounded(*file, kMaxTextBytes);
    if (!bytes) {
        LogError("Resources: " + file->string() + " is not loaded: " + bytes.error());
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    // The mark is exactly these three bytes; left in, they would become part of the first word or
    // field.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(
    std::string_view name, std::span<const std::string_view> extensions) const {
    const auto file = Find(name, extensions);
    if (!file) return std::nullopt;
    auto bytes = ReadFileBytes(*file);
    if (!bytes) LogWarning("Resources: cannot read " + file->string());
    return bytes;
}

Result<Image> Resources::LoadImage(std::string_view name) const {
    auto bytes = LoadBytes(name, kImageExtensions);
    // An invalid name, a missing file and a failed read all arrive here as an empty result and
    // share this message.
    if (!bytes) return Result<Image>::Fail("no image resource \"" + std::string(name) + "\"");
    auto image = DecodePng(*bytes);
    if (!image) {
        LogWarning("Resources: " + std::string(name) + ".png: " + image.error());
        return Result<Image>::Fail(image.error());
    }
    return image;
}

}  // namespace engine
