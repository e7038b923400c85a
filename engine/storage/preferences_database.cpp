/*
 * Opens a SQLite file as a preferences store and moves rows between its one table and a typed map
 * in memory. Opening first checks the file's integrity and recognises its schema; read-write
 * access then goes on to set the journal mode, create a lacking table, try for the write lock and
 * prepare the statements kept for later commits. Loading turns rows into typed values and skips
 * those that do not fit. Both ways of writing share one row writer and run inside an immediate
 * transaction. SQLite's result codes are sorted into the failure kinds on which the caller bases
 * its next step.
 */
#include "engine/storage/preferences_database.h"

#include <charconv>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Marks files written by this store, so an unrelated SQLite file is not taken for ours.
constexpr std::int64_t kApplicationId = 0x50505046;  // "PPPF"
// Stored as the file's user_version. InspectSchema wants an exact match, so raising this alone
// makes existing files be refused; the literal in CreateSchema has to change with it.
constexpr std::int64_t kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps the storage class that was bound: the
// text "12" stays text and 3.0 stays a float. LoadAll depends on this when it compares the storage
// class with the type column.
constexpr std::string_view kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value) WITHOUT ROWID";

using Kind = DatabaseFailure::Kind;

// SQLite's primary result code tells a lock from a damaged file from a read-only one.
Kind KindOf(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff gives 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Kind::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Kind::Unreadable;
        // SQLITE_OK lands here too, so a refusal that SQLite itself did not report needs its kind
        // chosen by the caller.
        default:
            return Kind::NotWritable;
    }
}

DatabaseFailure FailureOf(sqlite3* db, std::string why) {
    return {KindOf(sqlite3_extended_errcode(db)), std::move(why)};
}

std::optional<std::int64_t> PragmaInt(sqlite3* db, std::string_view sql, std::string* error) {
    std::string text;
    if (!RunSql(db, sql, error, &text)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops before the x and an empty text yields no
    // number, so both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        if (error) *error = "unexpected pragma value \"" + text + "\"";
        return std::nullopt;
    }
    return value;
}

bool HasExpectedColumns(sqlite3* db) {
    auto info = SqliteStatement::Prepare(db, "SELECT name FROM pragma_table_info('prefs')");
    if (!info) return false;
    std::string names;
    while (info->Step() == SQLITE_ROW) names += info->ColumnText(0) + ",";
    // Comparing the joined names checks set and order at once. A missing table gives no rows,
    // hence an empty string and false.
    return names == "key,type,value,";
}

enum class Content { Empty, Ours };

// Tells an empty file from one of ours; anything else is an error. Reads only, so a file that
// is refused leaves here unchanged.
Result<Content> InspectSchema(sqlite3* db) {
    std::string error;
    const auto objects = PragmaInt(db, "SELECT count(*) FROM sqlite_schema", &error);
    const auto app_id = PragmaInt(db, "PRAGMA application_id", &error);
    const auto version = PragmaInt(db, "PRAGMA user_version", &error);
    if (!objects || !app_id || !version) return Result<Content>::Fail(error);
    // All three must be zero. A file without objects but with either number set goes on to the
    // next check and fails there, because it has no prefs table.
    if (*objects == 0 && *app_id == 0 && *version == 0) return Content::Empty;
    if (*app_id != kApplicationId || *version != kSchemaVersion || !HasExpectedColumns(db))
        return Result<Content>::Fail("not a preferences store (unexpected schema)");
    return Content::Ours;
}

// The table and both identifying numbers go into one transaction, so an interrupted creation
// leaves an empty file rather than a half-marked one that InspectSchema would refuse. Returns none
// on success.
std::optional<std::string> CreateSchema(sqlite3* db) {
    std::string error;
    const bool created =
        RunSql(db, "BEGIN IMMEDIATE", &error) && RunSql(db, kCreateSchema, &error) &&
        // Pragma values cannot be bound: 1347440710 is kApplicationId.
        RunSql(db, "PRAGMA application_id = 1347440710", &error) &&
        RunSql(db, "PRAGMA user_version = 1", &error) && RunSql(db, "COMMIT", &error);
    if (created) return std::nullopt;
    // Called without an error pointer so that `error` keeps the message of the step that failed.
    RunSql(db, "ROLLBACK");
    return error;
}

}  // namespace

// Prepared once in Open and reused by each commit, so every use has to leave its statement reset.
struct PreferencesDatabase::Statements {
    SqliteStatement begin, commit, rollback, upsert, remove, remove_all;
};

// Null `statements` marks a read-only store; Commit and ChangeInt test for it before touching the
// file.
PreferencesDatabase::PreferencesDatabase(SqliteDb db, std::unique_ptr<Statements> statements,
                                         bool has_table)
    : db_(std::move(db)), statements_(std::move(statements)), has_table_(has_table) {}

// Defined here because deleting the unique_ptr's Statements needs the complete type, which the
// header only declares.
PreferencesDatabase::~PreferencesDatabase() = default;

std::variant<PreferencesDatabase::Opened, DatabaseFailure> PreferencesDatabase::Open(
    const std::filesystem::path& file, SqliteAccess access) {
    std::string error;
    auto db = OpenSqliteFile(file, &error, access);
    if (!db) return DatabaseFailure{Kind::NotWritable, error};
    sqlite3* raw = db->get();
    // Waiting longer for a lock is the store's decision, with its own log lines.
    sqlite3_busy_timeout(raw, 250);
    const bool read_write = access == SqliteAccess::ReadWrite;

    // Garbage files are only noticed at the first read, which this is. Nothing is written
    // before the file has been recognised.
    std::string check;
    if (!RunSql(raw, "PRAGMA quick_check", &error, &check)) return FailureOf(raw, error);
    // Damage can show in two ways: as an error from the statement above, or as a successful run
    // whose text is something other than "ok".
    if (check != "ok") return DatabaseFailure{Kind::Unreadable, "quick_check: " + check};
    const auto content = InspectSchema(raw);
    if (!content) {
        const Kind kind = KindOf(sqlite3_extended_errcode(raw));
        // A foreign schema is no SQLite error, so KindOf would answer NotWritable for it. Only a
        // lock keeps its own kind; the rest counts as Unreadable.
        return DatabaseFailure{kind == Kind::Locked ? kind : Kind::Unreadable, content.error()};
    }
    if (read_write && sqlite3_db_readonly(raw, "main") == 1)
        return DatabaseFailure{Kind::NotWritable, "the file can only be opened read-only"};
    // Read-only access ends here, since what follows writes or prepares writes. For an empty file
    // the last argument is false, which makes LoadAll return an empty map instead of querying a
    // table that does not exist.
    if (!read_write) {
        return std::make_unique<PreferencesDatabase>(std::move(*db), nullptr,
                                                     *content == Content::Ours);
    }

    std::string mode;
    if (!RunSql(raw, "PRAGMA journal_mode = WAL", &error, &mode)) return FailureOf(raw, error);
    if (mode != "wal") LogWarning("Preferences store " + file.string() + " is not in WAL mode");
    // FULL: each commit reaches the disk before it returns, so a power cut cannot undo a save
    // the child has seen complete. Commits happen only in frames that wrote something, so the
    // extra sync is rare. WAL keeps every commit atomic either way.
    if (!RunSql(raw, "PRAGMA synchronous = FULL", &error)) return FailureOf(raw, error);
    // Large string values (saved paintings) would otherwise leave a large WAL file behind.
    RunSql(raw, "PRAGMA journal_size_limit = 4194304");
    if (*content == Content::Empty) {
        if (auto create_error = CreateSchema(raw)) return FailureOf(raw, *create_error);
    }
    // A write lock now would make every commit fail: find out while the store can still wait.
    if (!RunSql(raw, "BEGIN IMMEDIATE", &error)) return FailureOf(raw, error);
    RunSql(raw, "ROLLBACK");

    auto prepare = [&](std::string_view sql) { return SqliteStatement::Prepare(raw, sql, &error); };
    auto begin = prepare("BEGIN IMMEDIATE");
    auto commit = prepare("COMMIT");
    auto rollback = prepare("ROLLBACK");
    // Replaces type and value together, so a key can change from int to string without a row whose
    // two columns disagree.
    auto upsert = prepare(
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    auto remove = prepare("DELETE FROM prefs WHERE key = ?1");
    auto remove_all = prepare("DELETE FROM prefs");
    if (!begin || !commit || !rollback || !upsert || !remove || !remove_all)
        return FailureOf(raw, error);
    auto statements = std::make_unique<Statements>(
        Statements{std::move(*begin), std::move(*commit), std::move(*rollback), std::move(*upsert),
                   std::move(*remove), std::move(*remove_all)});
    return std::make_unique<PreferencesDatabase>(std::move(*db), std::move(statements), true);
}

Result<PrefMap> PreferencesDatabase::LoadAll() {
    if (!has_table_) return PrefMap{};
    std::string error;
    auto select = SqliteStatement::Prepare(db_.get(), "SELECT key, type, value FROM prefs", &error);
    if (!select) return Result<PrefMap>::Fail(error);
    PrefMap values;
    int rc;
    while ((rc = select->Step()) == SQLITE_ROW) {
        sqlite3_stmt* s = select->get();
        std::string key = select->ColumnText(0);
        const std::string type = select->ColumnText(1);
        const int stored = sqlite3_column_type(s, 2);
        // Accepted rows end in `continue`; whatever is left, such as an integer out of range,
        // falls through to the warning. The key is moved only on accepted paths, so the warning
        // can still print it.
        if (type == "int" && stored == SQLITE_INTEGER) {
            const auto v = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits: 2147483648, one above the 32-bit maximum, is skipped
            // rather than wrapped to a negative number.
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max()) {
                values.emplace(std::move(key), static_cast<std::int32_t>(v));
                continue;
            }
        } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_NULL)) {
            // SQLite stores NaN as NULL.
            const float v = stored == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(sqlite3_column_double(s, 2));
            values.emplace(std::move(key), v);
            continue;
        } else if (type == "string" && stored == SQLITE_TEXT) {
            values.emplace(std::move(key), select->ColumnText(2));
            continue;
        }
        LogWarning("Preferences store: skipping malformed row for key \"" + LogExcerpt(key) + "\"");
    }
    // The loop also ends on an error, so anything but SQLITE_DONE discards the rows read so far
    // instead of passing off a partial map as complete.
    if (rc != SQLITE_DONE) return Result<PrefMap>::Fail(sqlite3_errmsg(db_.get()));
    return values;
}

// Writes or deletes one row, depending on whether `values` holds the key. It opens no transaction
// itself: the caller has begun one and commits or rolls back according to the result.
bool PreferencesDatabase::WriteOne(const std::string& key, const PrefMap& values) {
    const auto it = values.find(key);
    SqliteStatement& s = it == values.end() ? statements_->remove : statements_->upsert;
    bool bound = s.BindText(1, key);
    if (it != values.end()) {
        const PrefValue& value = it->second;
        // The type names must stay the ones that the table's CHECK allows and LoadAll compares
        // with.
        if (const auto* i = std::get_if<std::int32_t>(&value))
            bound = bound && s.BindText(2, "int") && s.BindInt(3, *i);
        else if (const auto* f = std::get_if<float>(&value))
            bound = bound && s.BindText(2, "float") && s.BindDouble(3, *f);
        else
            bound = bound && s.BindText(2, "string") && s.BindText(3, std::get<std::string>(value));
    }
    const bool ok = bound && s.Step() == SQLITE_DONE;
    // Runs after a failed step as well, so the shared statement is ready for the next key.
    s.Reset();
    return ok;
}

namespace {

// One statement to completion, ready again for its next use.
bool RunToEnd(SqliteStatement& statement) {
    const bool ok = statement.Step() == SQLITE_DONE;
    statement.Reset();
    return ok;
}

}  // namespace

std::optional<std::string> PreferencesDatabase::Commit(bool delete_all, const PrefKeySet& changed,
                                                       const PrefMap& values) {
    if (!statements_) return std::string("the store is open read-only");
    Statements& s = *statements_;
    // Without a begun transaction there is nothing to roll back, so this failure returns directly.
    if (!RunToEnd(s.begin)) return std::string(sqlite3_errmsg(db_.get()));
    // Deleting comes before the writes; with `delete_all` and one changed key that `values` holds,
    // the table ends with just that row.
    bool ok = !delete_all || RunToEnd(s.remove_all);
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) ok = WriteOne(*it, values);
    // A COMMIT that fails because of a lock leaves the transaction open, so it takes the same way
    // to ROLLBACK as a failed write.
    if (ok && RunToEnd(s.commit)) return std::nullopt;
    // Copied before the rollback, which would replace the connection's message.
    std::string why = sqlite3_errmsg(db_.get());
    RunToEnd(s.rollback);
    return why;
}

// Works from the number in the file, not from a loaded map, so another program's change counts: if
// the file holds 7 and `change` adds one, 8 is written even if this process loaded 5.
Result<std::int32_t> PreferencesDatabase::ChangeInt(
    const std::string& key,
    const std::function<std::int32_t(std::optional<std::int32_t>)>& change) {
    using Changed = Result<std::int32_t>;
    if (!statements_) return Changed::Fail("the store is open read-only");
    Statements& s = *statements_;
    auto failed = [&] {
        std::string why = sqlite3_errmsg(db_.get());
        RunToEnd(s.rollback);
        return Changed::Fail(why);
    };
    // BEGIN IMMEDIATE takes the write lock before the read: nobody writes in between.
    if (!RunToEnd(s.begin)) return Changed::Fail(sqlite3_errmsg(db_.get()));
    auto select = SqliteStatement::Prepare(
        db_.get(), "SELECT value FROM prefs WHERE key = ?1 AND type = 'int'");
    if (!select || !select->BindText(1, key)) return failed();
    std::optional<std::int32_t> now;
    const int rc = select->Step();
    // A row whose value is no integer or does not fit 32 bits leaves `now` empty, as an absent key
    // does, and is then overwritten.
    if (rc == SQLITE_ROW && sqlite3_column_type(select->get(), 0) == SQLITE_INTEGER) {
        const auto v = sqlite3_column_int64(select->get(), 0);
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max())
            now = static_cast<std::int32_t>(v);
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        return failed();
    }
    // The query was stepped to its row but not to its end; dropping it finishes the read before
    // the write and COMMIT.
    select.reset();
    const std::int32_t next = change(now);
    // A map holding the key makes WriteOne take its upsert path.
    const PrefMap written{{key, next}};
    if (!WriteOne(key, written) || !RunToEnd(s.commit)) return failed();
    return next;
}

}  // namespace engine

namespace engine {

// Reflects the latest SQLite call on this connection, so ask straight after the failure.
DatabaseFailure::Kind PreferencesDatabase::LastFailureKind() const {
    return KindOf(sqlite3_extended_errcode(db_.get()));
}

bool PreferencesDatabase::BackUp(const std::filesystem::path& target, std::string* error) {
    return BackUpSqlite(db_.get(), target, error);
}

}  // namespace engine
