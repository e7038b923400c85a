#pragma once
// The SQLite file behind PreferencesStore: verifies or creates the schema, loads every row and
// writes batches of changes in single transactions. Knows nothing of frames or recovery.
#include <cstdint>
#include <filesystem>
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

class PreferencesDatabase {
  public:
    // Fails when the file cannot be opened, is not a database, fails its quick check or holds
    // another schema. An empty or absent file gets the schema.
    static Result<std::unique_ptr<PreferencesDatabase>> Open(const std::filesystem::path& file);

    // Every well-formed row; rows whose value does not match their type are skipped with a
    // warning.
    Result<PrefMap> LoadAll();

    // In one transaction: deletes every row first when `delete_all`, then writes each key of
    // `changed` from `values`, deleting the keys that `values` no longer has. Rolls back and
    // returns the reason on failure.
    std::optional<std::string> Commit(bool delete_all, const PrefKeySet& changed,
                                      const PrefMap& values);

    struct Statements;
    PreferencesDatabase(SqliteDb db, std::unique_ptr<Statements> statements);
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  private:
    bool WriteOne(const std::string& key, const PrefMap& values);

    SqliteDb db_;
    std::unique_ptr<Statements> statements_;  // finalised before db_ closes
};

}  // namespace engine
