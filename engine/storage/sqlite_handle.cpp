/*
 * Wraps the SQLite C API so that connections and statements are released by their owners on every
 * return path. OpenSqliteFile() yields a connection, SqliteStatement prepares, binds and steps on
 * it, and RunSql() combines those steps for SQL without parameters. BackUpSqlite() copies one
 * connection's database into another file. Failures come back as an empty or false result, with
 * the reason in `error` where the caller passed one.
 */
#include "engine/storage/sqlite_handle.h"

namespace engine {

std::optional<SqliteStatement> SqliteStatement::Prepare(sqlite3* db, std::string_view sql,
                                                        std::string* error) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed along, so the SQL view need not end in a NUL.
    const int rc =
        sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), 0, &raw, nullptr);
    SqliteStatement statement(raw);  // owns it even on failure
    // SQLite reports success but gives no statement for text that is empty or only a comment; that
    // counts as failure here.
    if (rc != SQLITE_OK || !raw) {
        if (error) *error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    return statement;
}

// Parameter indexes start at 1, while the columns of ColumnText() start at 0.
bool SqliteStatement::BindText(int index, std::string_view text) {
    return sqlite3_bind_text(get(), index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(get(), index, value) == SQLITE_OK;
}

bool SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(get(), index, value) == SQLITE_OK;
}

int SqliteStatement::Step() {
    return sqlite3_step(get());
}

void SqliteStatement::Reset() {
    // sqlite3_reset() repeats the error of the last step, so its result says nothing new. It also
    // keeps the bindings, which is why they are cleared separately: they may point at text the
    // caller is about to free.
    sqlite3_reset(get());
    sqlite3_clear_bindings(get());
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text must be fetched before its size, since the fetch may convert the value and change
    // its length. SQL NULL gives an empty string.
    const auto* text = sqlite3_column_text(get(), column);
    const int size = sqlite3_column_bytes(get(), column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

namespace {

// A store reached through a link someone planted would be written wherever the link points.
constexpr int kNoFollow = SQLITE_OPEN_NOFOLLOW;

// "file:" URI of a path, with the characters that URIs give a meaning escaped.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // Unescaped, '?' would start the query and '#' the fragment, cutting the path short. '?'
        // is 0x3F, so "a?b" becomes "file:a%3Fb".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += query;
    return uri;
}

}  // namespace

std::optional<SqliteDb> OpenSqliteFile(const std::filesystem::path& file, std::string* error,
                                       SqliteAccess access) {
    sqlite3* raw = nullptr;
    int rc = SQLITE_OK;
    switch (access) {
        case SqliteAccess::ReadWrite:
            rc = sqlite3_open_v2(file.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoFollow, nullptr);
            break;
        case SqliteAccess::ReadOnly:
            rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | kNoFollow, nullptr);
            break;
        case SqliteAccess::Immutable:
            // The immutable option exists only as a URI parameter, hence the escaped path and
            // SQLITE_OPEN_URI.
            rc = sqlite3_open_v2(FileUri(file, "?immutable=1").c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kNoFollow, nullptr);
            break;
    }
    SqliteDb db(raw);  // a failed open still returns a handle that must be closed
    if (rc != SQLITE_OK) {
        // There is no handle when SQLite could not allocate one; the message then comes from the
        // code alone.
        if (error) *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    // Later calls may return extended codes, with the primary code in the low byte:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

bool BackUpSqlite(sqlite3* db, const std::filesystem::path& target, std::string* error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoFollow, nullptr);
    SqliteDb copy(raw);
    if (rc != SQLITE_OK) {
        if (error) *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main");
    if (!backup) {
        // The backup API records its errors on the destination connection, so the message is read
        // from there.
        if (error) *error = sqlite3_errmsg(raw);
        return false;
    }
    // -1 copies all pages in a single step, so anything but SQLITE_DONE, a busy database included,
    // is a failure and is not retried.
    const int step = sqlite3_backup_step(backup, -1);
    // Has to run on failure too, and before `copy` closes the destination.
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) {
        if (error) *error = sqlite3_errstr(step);
        return false;
    }
    return true;
}

bool RunSql(sqlite3* db, std::string_view sql, std::string* error, std::string* first) {
    auto statement = SqliteStatement::Prepare(db, sql, error);
    if (!statement) return false;
    bool have_first = false;
    for (;;) {
        const int rc = statement->Step();
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) {
            if (error) *error = sqlite3_errmsg(db);
            return false;
        }
        // A flag, because an empty first value is valid and must not be overwritten by a later
        // row. With no rows, `first` stays untouched.
        if (first && !have_first) {
            *first = statement->ColumnText(0);
            have_first = true;
        }
    }
}

}  // namespace engine
