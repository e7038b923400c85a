/*
 * Reads whole files in chunks under a size limit, and replaces files by writing a neighbour and
 * renaming it. Reads hand failures back to the caller, while writes also log them. Open files are
 * held by a unique_ptr, so early returns close them too.
 */
#include "engine/storage/file_io.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

Result<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& file,
                                                  std::uintmax_t max_bytes) {
    using Bytes = Result<std::vector<std::uint8_t>>;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Bytes::Fail("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    auto too_large = [&] {
        return Bytes::Fail("larger than the limit of " + std::to_string(max_bytes) + " bytes");
    };
    // An early refusal before anything is read. When the size cannot be had, the check in the loop
    // still holds the limit.
    if (!ec && size > max_bytes) return too_large();
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return Bytes::Fail("cannot be read");
    std::vector<std::uint8_t> bytes;
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Checked after each chunk because the file may have grown since its size was taken.
        if (bytes.size() > max_bytes) return too_large();
        // A short read means either the end or an error; ferror below tells them apart.
        if (n < sizeof chunk) break;
    }
    if (std::ferror(f.get())) return Bytes::Fail("cannot be read");
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    auto bytes = ReadFileBounded(file, std::numeric_limits<std::uintmax_t>::max() - 1);
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    // The error is not checked here: if the folder is still missing, opening the temporary file
    // fails and is reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) {
            LogError("Cannot write file " + temp.string());
            return false;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
        // fwrite may only fill a buffer, so a full disk can first show up at the flush.
        if (!written || std::fflush(f.get()) != 0) {
            LogError("Cannot write file " + temp.string());
            f.reset();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // Logged before the clean-up, since remove reuses ec and would overwrite the reason.
        LogError("Cannot replace file " + file.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
