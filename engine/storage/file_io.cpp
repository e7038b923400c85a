#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrnoText() {
    return std::strerror(errno);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAndSync(const FileDescriptor& fd, std::span<const std::uint8_t> bytes, std::string& why) {
    std::size_t off = 0;
    while (off < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + off, bytes.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? ErrnoText() : "nothing more could be written";
            return false;
        }
        off += std::size_t(n);
    }
    if (::fsync(fd.get()) != 0) {
        why = ErrnoText();
        return false;
    }
    return true;
}

// A new name's entry reaches the disk too, or a power cut could lose the file after all.
void SyncFolderOf(const std::filesystem::path& file) {
    SyncFolder(FolderOf(file));
}

struct TempFile {
    FileDescriptor fd;
    std::filesystem::path path;
};

// A new file with a unique hidden name beside `file`, made with O_EXCL, so a link planted at
// any name is never followed.
std::optional<TempFile> CreateTempBeside(const std::filesystem::path& file, std::string& why) {
    std::string pattern = (FolderOf(file) / ("." + file.filename().string() + ".tmp-XXXXXX"));
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd) {
        why = ErrnoText();
        return std::nullopt;
    }
    ::fchmod(fd.get(), 0644);  // mkostemp makes it private; these files are for the user
    return TempFile{std::move(fd), std::filesystem::path(pattern)};
}

// Gives `temp` the name `file` unless that is taken; `temp` keeps its name too (hard link).
NewFileResult NameWithoutReplacing(const std::filesystem::path& temp,
                                   const std::filesystem::path& file) {
    if (::link(temp.c_str(), file.c_str()) == 0) return {NewFileOutcome::Written, {}};
    if (errno == EEXIST) return {NewFileOutcome::NameTaken, {}};
    const int link_error = errno;
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    // File systems without hard links (FAT on a memory stick) can still rename without
    // replacing.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0)
        return {NewFileOutcome::Written, {}};
    if (errno == EEXIST) return {NewFileOutcome::NameTaken, {}};
#else
    // The browser's file system runs one thread: nothing can take the name between the two.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
        return {NewFileOutcome::NameTaken, {}};
    if (::rename(temp.c_str(), file.c_str()) == 0) return {NewFileOutcome::Written, {}};
#endif
    return {NewFileOutcome::Failed, std::strerror(link_error)};
}

}  // namespace

bool SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && ::fsync(fd.get()) == 0;
}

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

std::optional<std::string> NotARegularFile(const std::filesystem::path& file) {
    struct stat st {};
    // Absent, or not to be looked at: whatever opens it next says why.
    if (::lstat(file.c_str(), &st) != 0) return std::nullopt;
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISDIR(st.st_mode)) return "a folder";
    return "not a regular file";
}

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    std::optional<TempFile> temp = CreateTempBeside(file, why);
    if (!temp) {
        LogError("Cannot write file " + file.string() + ": " + why);
        return false;
    }
    if (!WriteAndSync(temp->fd, bytes, why) || !temp->fd.Close()) {
        if (why.empty()) why = ErrnoText();
        LogError("Cannot write file " + temp->path.string() + ": " + why);
        ::unlink(temp->path.c_str());
        return false;
    }
    if (::rename(temp->path.c_str(), file.c_str()) != 0) {
        LogError("Cannot replace file " + file.string() + ": " + ErrnoText());
        ::unlink(temp->path.c_str());
        return false;
    }
    SyncFolderOf(file);
    return true;
}

NewFileResult WriteNewFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::string why;
#if defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)
    // An unnamed file: a kill before the link leaves nothing behind at all.
    FileDescriptor unnamed(::open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (unnamed) {
        if (!WriteAndSync(unnamed, bytes, why)) return {NewFileOutcome::Failed, why};
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            SyncFolderOf(file);
            return {NewFileOutcome::Written, {}};
        }
        if (errno == EEXIST) return {NewFileOutcome::NameTaken, {}};
        // No /proc, or a file system without linking by descriptor: a named temporary instead.
    }
#endif
    std::optional<TempFile> temp = CreateTempBeside(file, why);
    if (!temp) return {NewFileOutcome::Failed, why};
    const bool whole = WriteAndSync(temp->fd, bytes, why);
    if (!whole || !temp->fd.Close()) {
        ::unlink(temp->path.c_str());
        return {NewFileOutcome::Failed, why.empty() ? ErrnoText() : why};
    }
    const NewFileResult named = NameWithoutReplacing(temp->path, file);
    ::unlink(temp->path.c_str());
    if (named.outcome == NewFileOutcome::Written) SyncFolderOf(file);
    return named;
}

}  // namespace engine
