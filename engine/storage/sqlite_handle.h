#pragma once
// Owning handles for SQLite connections and prepared statements, used by the preferences
// store. Statements take their parameters by binding, never by building SQL text.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

class SqliteStatement {
  public:
    // None (with the reason in `error`) when the SQL does not compile.
    static std::optional<SqliteStatement> Prepare(sqlite3* db, std::string_view sql,
                                                  std::string* error = nullptr);

    // Bindings copy nothing: the bound text must stay alive until the statement is reset.
    bool BindText(int index, std::string_view text);
    bool BindInt(int index, std::int64_t value);
    bool BindDouble(int index, double value);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready for the next use, with bindings cleared.
    void Reset();

    sqlite3_stmt* get() const { return statement_.get(); }
    std::string ColumnText(int column) const;

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    explicit SqliteStatement(sqlite3_stmt* s) : statement_(s) {}
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// How a file is opened. ReadOnly still needs a writable folder for a WAL file's "-shm" unless
// that exists; Immutable reads the main file alone and must only be used as a last resort,
// since it does not see commits still in the WAL.
enum class SqliteAccess { ReadWrite, ReadOnly, Immutable };

// Opens a database file (ReadWrite creates it when absent); none with the reason on failure.
std::optional<SqliteDb> OpenSqliteFile(const std::filesystem::path& file, std::string* error,
                                       SqliteAccess access = SqliteAccess::ReadWrite);

// Copies a consistent snapshot of `db` (WAL contents included) into a new file.
bool BackUpSqlite(sqlite3* db, const std::filesystem::path& target, std::string* error);

// Runs a fixed statement to completion; the first row's first column, if any, goes to `first`.
bool RunSql(sqlite3* db, std::string_view sql, std::string* error = nullptr,
            std::string* first = nullptr);

}  // namespace engine
