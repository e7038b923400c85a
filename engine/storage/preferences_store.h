#pragma once
// The key-value preferences store: 32-bit integers, floats and strings by key, kept in an
// SQLite file (WAL mode, one row per key with its type).
//
// Reads are served from memory. Writes change memory at once and are written to the file by
// CommitPending(), which the runtime calls at the end of every frame: all writes since the last
// commit go into one transaction, so values written together land together. A crash therefore
// loses at most the writes not yet committed (those of the current frame), and a crash or power
// cut never leaves a half-written store. Save() commits at once.
//
// Opening never loses what is saved:
// - anything but a regular file at the store's name (a FIFO, a device, a link) is left alone;
// - a file locked by another program is waited for (bounded, logged), then opened read-only;
// - a file or folder that cannot be written is opened read-only;
// - only a file that is not a readable store (bad header, failed check, another schema) is
//   renamed aside to "<name>.corrupt-<N>" (never deleted) and replaced by a fresh store.
// A read-only store, or one that could not be opened at all (kept in memory), refuses commits:
// CommitPending() returns false and the writes stay pending, so no caller mistakes them for
// saved. A file removed or replaced while the app runs is noticed at the next commit and
// written anew with every value.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/preferences_database.h"

namespace engine {

struct PreferencesOpenOptions {
    // How long a store locked by another program is waited for before it is opened read-only.
    std::chrono::milliseconds lock_wait{10000};
};

class PreferencesStore {
  public:
    enum class Backing {
        Memory,        // by choice (OpenInMemory): commits succeed without a file
        File,          // read-write file
        ReadOnlyFile,  // what is saved shows; commits are refused
        Unavailable,   // no file could be opened: memory only, commits are refused
    };

    // Never null. Creates missing folders. Anything at `file` that is not a regular file (a
    // FIFO, a device, a link) is refused at once and left alone: memory only.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file,
                                                  PreferencesOpenOptions options = {});
    // For a copy of the app that another copy's saves belong to: read-only at once, the log
    // saying `why` ("is in use: ..."); what is saved shows, saves fail. Never null.
    static std::unique_ptr<PreferencesStore> OpenBesideAnotherCopy(
        const std::filesystem::path& file, const std::string& why);
    // For a reader that must leave the store exactly as it is (an export): read-only, never
    // created, moved or written. An absent file reads as an empty store; a file that cannot be
    // read, or stays locked past the wait, is an error with the reason.
    static Result<std::unique_ptr<PreferencesStore>> OpenForReading(
        const std::filesystem::path& file, PreferencesOpenOptions options = {});
    // A store that never touches the disk.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();  // commits pending writes
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key stored under another type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    // The value under `key` whatever its type; null when absent.
    const PrefValue* Find(std::string_view key) const;

    // A write replaces the key's value and type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A counter's read-modify-write in one transaction, so two programs counting in one file
    // never lose a count: `change` gets the value the file holds now (`def` when absent) and
    // its result is committed at once. Without a writable file (or with the key's own write
    // still pending) it changes the value in memory like any write. Returns the new value.
    std::int32_t ChangeInt(std::string_view key, std::int32_t def,
                           const std::function<std::int32_t(std::int32_t)>& change);

    bool HasKey(std::string_view key) const;
    std::size_t KeyCount() const { return values_.size(); }
    // Every key, in order.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits now; false when the writes did not reach the file (they stay pending).
    bool Save() { return CommitPending(); }
    // One transaction for everything written since the last commit. Does nothing, without
    // allocating or touching SQLite, when nothing changed.
    bool CommitPending();
    bool dirty() const { return delete_all_pending_ || !changed_.empty(); }

    Backing backing() const { return backing_; }
    // False when no file is behind the store (by choice or because none could be opened).
    bool persistent() const { return database_ != nullptr; }
    // Transactions written to the file since open.
    std::uint64_t commit_count() const { return commit_count_; }

    // Copies the committed store to "<file>.<tag>-<N>" (the smallest free N >= 1); none (logged)
    // without a file or when the copy fails.
    std::optional<std::filesystem::path> CopyAside(std::string_view tag);

    struct Passkey {
        explicit Passkey() = default;
    };
    PreferencesStore(Passkey, std::unique_ptr<PreferencesDatabase> database, PrefMap values,
                     std::filesystem::path file, Backing backing);

  private:
    static std::unique_ptr<PreferencesStore> OpenFile(const std::filesystem::path& file,
                                                      PreferencesOpenOptions options,
                                                      const std::string* read_only_because);
    template <class T>
    const T* FindAs(std::string_view key) const;
    void Write(std::string_view key, PrefValue value);
    bool CommitRefused();
    // False when the file at file_ is no longer the one opened.
    bool StillOurFile() const;
    // Opens a new file at file_ and marks every value for the next commit.
    void Reattach();
    void RememberIdentity();

    std::unique_ptr<PreferencesDatabase> database_;
    PrefMap values_;
    PrefKeySet changed_;  // keys written or deleted since the last commit
    bool delete_all_pending_ = false;
    bool commit_failing_ = false;  // logs a failing file once, not every frame
    std::uint64_t commit_count_ = 0;
    std::filesystem::path file_;  // empty in memory
    std::string name_;            // for log lines
    Backing backing_;
    std::uint64_t device_ = 0, inode_ = 0;  // the file opened
};

}  // namespace engine
