/*
 * Checks how PreferencesStore::Open deals with files it cannot use and with ones it must not give
 * up on. Helpers build databases in a scratch folder and return their bytes, which a test writes
 * under a new folder and opens as a store. An unusable file has to survive under a numbered name
 * while a working store takes its place; an empty file or a few bad rows must not cause that.
 * LogCapture is created before Open, because the messages checked are logged during that call.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// An SQLite database that is valid but not a preferences store.
std::string ForeignDatabase(const std::filesystem::path& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE other (a, b); INSERT INTO other VALUES (1, 2);", nullptr,
                 nullptr, nullptr);
    // Closed before the read, so that the returned bytes are the finished file.
    sqlite3_close(db);
    return ReadFile(scratch);
}

// A store whose table has the right name but the wrong columns.
std::string WrongColumnsDatabase(const std::filesystem::path& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    // This table has no type column, while real rows hold key, type and value, as the INSERT in
    // the last test shows.
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); PRAGMA application_id = "
                 "1347440710; PRAGMA user_version = 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(scratch);
}

// A real store whose pages are overwritten in the middle.
std::string DamagedStore(const std::filesystem::path& scratch) {
    {
        // The inner scope closes the store, so its rows are in the file before the bytes are read.
        auto store = PreferencesStore::Open(scratch);
        for (int i = 0; i < 200; ++i)
            store->SetString("key" + std::to_string(i), std::string(500, 'v'));
    }
    std::string bytes = ReadFile(scratch);
    // The first 4096 bytes stay intact, so the SQLite header still reads as a database and the
    // damage shows only further in. The 200 values of 500 bytes take 100000 bytes, well past the
    // end of the overwritten stretch at 32768.
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 8; ++i) bytes[i] = char(0x5a);
    return bytes;
}

TEST(PreferencesRecovery, MovesAnUnusableFileAsideAndStartsFresh) {
    testing::TempDir scratch;
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(3000, '\x9d') + "not a database"},
        {"text", "hello"},
        {"foreign schema", ForeignDatabase(scratch / "foreign.db")},
        {"wrong columns", WrongColumnsDatabase(scratch / "columns.db")},
        {"damaged pages", DamagedStore(scratch / "damaged.db")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so the copy set aside has number 1 each time.
        testing::TempDir dir;
        const auto file = dir / "prefs.db";
        WriteFile(file, bytes);
        LogCapture log;
        auto store = PreferencesStore::Open(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.db.corrupt-1"));
        EXPECT_TRUE(ReadFile(dir / "prefs.db.corrupt-1") == bytes);  // kept, byte for byte
        ASSERT_TRUE(store->persistent());
        // DamagedStore wrote key0, so finding it here would mean that rows of the damaged file had
        // leaked into the new store.
        EXPECT_FALSE(store->HasKey("key0"));
        store->SetInt("fresh", 1);
        store.reset();
        EXPECT_EQ(PreferencesStore::Open(file)->GetInt("fresh"), 1);
    }
}

TEST(PreferencesRecovery, NeverOverwritesAnEarlierCorruptCopy) {
    testing::TempDir dir;
    const auto file = dir / "prefs.db";
    WriteFile(dir / "prefs.db.corrupt-1", "first");
    // Number 2 counts as taken although only its companion exists: SQLite finds a write-ahead log
    // by name, so a copy called corrupt-2 would be paired with this unrelated one. The next copy
    // must therefore be number 3.
    WriteFile(dir / "prefs.db.corrupt-2-wal", "companion of an earlier second copy");
    WriteFile(file, "second garbage, long enough to be read as a header of a database....");
    LogCapture log;
    auto store = PreferencesStore::Open(file);
    EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-1"), "first");
    EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-3"),
              "second garbage, long enough to be read as a header of a database....");
    EXPECT_TRUE(store->persistent());
}

TEST(PreferencesRecovery, AnEmptyFileIsANewStoreNotACorruptOne) {
    testing::TempDir dir;
    const auto file = dir / "prefs.db";
    WriteFile(file, "");
    LogCapture log;
    auto store = PreferencesStore::Open(file);
    // SQLite itself takes a file of zero bytes for an empty database.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.corrupt-1"));
    store->SetInt("a", 2);
    store.reset();
    EXPECT_EQ(PreferencesStore::Open(file)->GetInt("a"), 2);
}

TEST(PreferencesRecovery, SkipsRowsWhoseValueDoesNotMatchTheirType) {
    testing::TempDir dir;
    const auto file = dir / "prefs.db";
    {
        auto store = PreferencesStore::Open(file);
        store->SetInt("good", 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The values go in as key, type, value. 'x' is no integer, 5000000000 is above the 32-bit
    // maximum of 2147483647, and 3 is a number where text is declared.
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES ('text as int', 'int', 'x'), "
                 "('too big', 'int', 5000000000), ('number as string', 'string', 3)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    LogCapture log;
    auto store = PreferencesStore::Open(file);
    // One warning for each skipped row, and no error, since the file stays in use and its good row
    // is still read.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("text as int"));
    EXPECT_FALSE(store->HasKey("too big"));
    EXPECT_FALSE(store->HasKey("number as string"));
}

}  // namespace
}  // namespace engine
