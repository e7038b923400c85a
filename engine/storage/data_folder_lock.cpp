/*
 * Claims a data folder by taking an exclusive flock on a file inside it, and turns each way that
 * can go into a state with a reason for the log. Two separate checks tell whether the folder can
 * exist and whether files can be made in it. DataFolderProblem creates a missing folder, which
 * Take cannot do, since open makes the file but not its parents.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/storage/file_io.h"

namespace engine {

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    if (const auto odd = NotARegularFile(file))
        return {State::NoLock, file.string() + " is " + *odd + ", not a lock file", {}};
    // O_NOFOLLOW refuses a symbolic link in the file's place, O_NONBLOCK keeps the open from
    // hanging on a pipe, and O_CLOEXEC keeps programs started later from inheriting the descriptor
    // and holding the lock on.
    FileDescriptor fd(
        ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        return {
            State::NoLock, file.string() + " cannot be made (" + std::strerror(errno) + ")", {}};
    }
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK)
            return {State::OtherCopy,
                    "another copy of the app is using " + folder.string() + " (it holds " +
                        file.string() + ")",
                    {}};
        return {
            State::NoLock, file.string() + " cannot be locked (" + std::strerror(errno) + ")", {}};
    }
    // A flock lasts while its open file does, so the descriptor must travel with the result.
    return {State::Ours, {}, std::move(fd)};
}

DataFolderLock DataFolderLock::Given(State state, std::string why) {
    return {state, std::move(why), {}};
}

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status)) return std::nullopt;
        return folder.string() + " is not a folder";
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + " cannot be made (" + ec.message() + ")";
    return std::nullopt;
}

std::optional<std::string> SavesImpossibleIn(const std::filesystem::path& folder) {
    std::error_code ec;
    // A store there, even a read-only one, still shows what is saved.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / "preferences.db", ec)))
        return std::nullopt;
    // mkostemp overwrites the six X's in place, so the string must be writable, and afterwards it
    // names the file to unlink.
    std::string probe = (folder / ".playpacks-probe-XXXXXX").string();
    FileDescriptor fd(::mkostemp(probe.data(), O_CLOEXEC));
    if (!fd) return "no file can be made in " + folder.string() + " (" + std::strerror(errno) + ")";
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace engine
