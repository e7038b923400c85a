#pragma once
// Which copy of the app may write the saves in a data folder: the one that holds an exclusive
// lock on "preferences.db.lock" beside the store, for as long as it runs. A second copy on the
// same folder finds the lock taken and opens the store read-only, so it can never write its
// older values over the first copy's newer saves. The lock is the operating system's (flock):
// it goes with the process, however the process ends, so a crash never leaves it behind.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/file_descriptor.h"

namespace engine {

class DataFolderLock {
  public:
    enum class State {
        Ours,       // this copy writes the saves
        OtherCopy,  // another copy holds the folder: open the store read-only
        NoLock,     // no lock could be made (a read-only folder): the store decides alone
    };

    static constexpr const char* kFileName = "preferences.db.lock";

    // Tries once, without waiting: a second copy starts at once, read-only.
    static DataFolderLock Take(const std::filesystem::path& folder);
    // A lock someone else keeps for this copy (the browser page's lock across its tabs).
    static DataFolderLock Given(State state, std::string why);

    State state() const { return state_; }
    // Why the state is not Ours, for log lines.
    const std::string& why() const { return why_; }

  private:
    DataFolderLock(State state, std::string why, FileDescriptor fd)
        : state_(state), why_(std::move(why)), fd_(std::move(fd)) {}

    State state_;
    std::string why_;
    FileDescriptor fd_;  // held open while the lock is ours
};

// Why `folder` cannot be a data folder: it names something that is not a folder, or it cannot
// be made. Makes it when missing; none when it is a folder now.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder);

// Why nothing could ever be saved in `folder`: it holds no store and no file can be made in it
// (a read-only or a virtual file system such as /proc). None when saves can happen.
std::optional<std::string> SavesImpossibleIn(const std::filesystem::path& folder);

}  // namespace engine
