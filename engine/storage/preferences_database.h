#pragma once
// The SQLite file behind PreferencesStore: verifies or creates the schema, loads every row and
// writes batches of changes in single transactions. Knows nothing of frames or recovery.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/result.h"
#include "engine/storage/sqlite_handle.h"

namespace engine {

// One stored value; the alternative is the row's type column ("int", "float", "string").
using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
using PrefKeySet = std::set<std::string, std::less<>>;

// Why a file could not be opened: what the store does next depends on it.
struct DatabaseFailure {
    enum class Kind {
        Locked,       // another program holds a lock: wait, then read only; never moved aside
        NotWritable,  // read-only file or folder, or the file cannot be opened at all
        Unreadable,   // not a database, damaged, or another schema: moved aside
    };
    Kind kind;
    std::string why;
};

class PreferencesDatabase {
  public:
    using Opened = std::unique_ptr<PreferencesDatabase>;
    // ReadWrite fails as NotWritable when SQLite could only open the file read-only. An empty
    // or absent file gets the schema (read-write) or reads as empty (read-only).
    static std::variant<Opened, DatabaseFailure> Open(const std::filesystem::path& file,
                                                      SqliteAccess access);

    // Every well-formed row; rows whose value does not match their type are skipped with a
    // warning. On failure, LastFailureKind() says why.
    Result<PrefMap> LoadAll();
    DatabaseFailure::Kind LastFailureKind() const;

    // In one transaction: deletes every row first when `delete_all`, then writes each key of
    // `changed` from `values`, deleting the keys that `values` no longer has. Rolls back and
    // returns the reason on failure.
    std::optional<std::string> Commit(bool delete_all, const PrefKeySet& changed,
                                      const PrefMap& values);

    // In one transaction: reads the integer the file holds under `key` now (none when absent or
    // of another type) and writes change(it). The value written, or the reason (rolled back).
    Result<std::int32_t> ChangeInt(
        const std::string& key,
        const std::function<std::int32_t(std::optional<std::int32_t>)>& change);

    // A consistent copy of the whole store in a new file.
    bool BackUp(const std::filesystem::path& target, std::string* error);

    struct Statements;
    PreferencesDatabase(SqliteDb db, std::unique_ptr<Statements> statements, bool has_table);
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  private:
    bool WriteOne(const std::string& key, const PrefMap& values);

    SqliteDb db_;
    std::unique_ptr<Statements> statements_;  // finalised before db_ closes; none read-only
    bool has_table_;                          // false for an empty file opened read-only
};

}  // namespace engine
