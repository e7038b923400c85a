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
// A store file that cannot be opened or is corrupt is renamed aside to "<name>.corrupt-<N>"
// (never deleted), an error is logged, and a fresh store is created in its place. If even that
// fails, the store keeps working in memory only and says so in the log.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/preferences_database.h"

namespace engine {

class PreferencesStore {
  public:
    // Never null. Creates missing folders.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file);
    // A store that never touches the disk.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();  // commits pending writes
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key stored under another type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // A write replaces the key's value and type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits now; false when the file could not be written (the writes stay pending).
    bool Save() { return CommitPending(); }
    // One transaction for everything written since the last commit. Does nothing, without
    // allocating or touching SQLite, when nothing changed.
    bool CommitPending();
    bool dirty() const { return delete_all_pending_ || !changed_.empty(); }

    // False when the store fell back to memory only.
    bool persistent() const { return database_ != nullptr; }
    // Transactions written to the file since open.
    std::uint64_t commit_count() const { return commit_count_; }

    struct Passkey {
        explicit Passkey() = default;
    };
    PreferencesStore(Passkey, std::unique_ptr<PreferencesDatabase> database, PrefMap values,
                     std::string name);

  private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Write(std::string_view key, PrefValue value);

    std::unique_ptr<PreferencesDatabase> database_;
    PrefMap values_;
    PrefKeySet changed_;  // keys written or deleted since the last commit
    bool delete_all_pending_ = false;
    bool commit_failing_ = false;  // logs a failing file once, not every frame
    std::uint64_t commit_count_ = 0;
    std::string name_;  // for log lines
};

}  // namespace engine
