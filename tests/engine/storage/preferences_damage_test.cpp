// Stores that are locked, read-only, deleted while in use or on a full disk: what was saved is
// still there afterwards, byte for byte, and the log says what happened.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Rows = std::map<std::string, std::string>;
using Backing = PreferencesStore::Backing;

const std::string kPainting(300000, 'p');  // about the size of a saved painting's text

// Every row as the file holds it, read without the store.
Rows ReadRows(const std::filesystem::path& file) {
    // Each row becomes its type and its value in hex, so a saved 0 reads "int:30" and a changed
    // type shows up as well as a changed value. If the file cannot be opened or queried, `s` stays
    // null and the map comes back empty, which no comparison with `saved` would accept.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Rows rows;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type || ':' || hex(value) FROM prefs", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// Another program's connection that holds the write lock (as another instance or a backup tool
// would) until released.
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    // May be called twice: a test releases the lock early and the destructor calls this again. The
    // null pointer makes the second call do nothing.
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

// A connection in exclusive locking mode, as a program that keeps the file to itself: even
// readers are shut out while it lives.
class ExclusiveHolder {
  public:
    explicit ExclusiveHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // The locking mode has to be set before the transaction begins, so that the locks are
        // taken under it.
        sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                     nullptr);
    }
    // Closing the connection rolls back the open transaction and gives up its locks.
    ~ExclusiveHolder() { sqlite3_close(db_); }

  private:
    sqlite3* db_ = nullptr;
};

// Runs `check` in a child process; as root, the child first becomes an ordinary user, for whom
// permission bits count. True when the check passed there.
bool InChild(const std::function<bool()>& check, bool as_normal_user) {
    // The check returns a bool because a failed expectation in the child would not reach the
    // parent's test run. The child leaves through _exit, which runs no destructors; otherwise its
    // copy of the fixture could delete the folder the parent still uses.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it. If either step fails, the child exits with 3, which counts as a failed check.
        if (as_normal_user && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status and counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each test starts from a closed store file with three known keys, and `saved` holds its rows as
// read straight from the file. A test opens its own store, does the harm and compares the file
// with `saved` afterwards.
class PreferencesDamage : public ::testing::Test {
  protected:
    PreferencesDamage() {
        // This local hides the member of the same name, so the member stays null until a test
        // opens a store.
        auto store = PreferencesStore::Open(file);
        store->SetString("natal_game_paint_1", kPainting);
        store->SetString("natal_game_paint_1_paint_stamps", R"({"stamps":[]})");
        store->SetInt("sfxVolume", 0);
        // Nothing was committed explicitly, so closing the store is what brings the values into
        // the file. It has to come before the snapshot.
        store.reset();
        saved = ReadRows(file);
    }
    ~PreferencesDamage() override {
        std::error_code ec;
        // A test may have taken write permission from the folder, which would keep its files from
        // being deleted. This runs before the members are destroyed, and the error code keeps the
        // destructor from throwing.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all, ec);
    }
    // Waits 400 ms for a lock instead of the default 10 s. The fixture keeps ownership: the
    // pointer is good until `store` is reset or assigned again.
    PreferencesStore* OpenFast() {
        store = PreferencesStore::Open(file, {.lock_wait = 400ms});
        return store.get();
    }

    // The order matters: `file` is built from `dir`, and members are destroyed in reverse, so the
    // store closes before its folder goes.
    testing::TempDir dir;
    std::filesystem::path file = dir / "preferences.db";
    Rows saved;
    std::unique_ptr<PreferencesStore> store;
    LogCapture log;
};

TEST_F(PreferencesDamage, ALockHeldForFiveSecondsIsWaitedFor) {
    LockHolder lock(file);
    // The lock is let go from a second thread because Open blocks this one. The thread is joined
    // before `lock` goes out of scope, as it uses it by reference.
    std::thread release([&] {
        std::this_thread::sleep_for(5s);
        lock.Release();
    });
    store = PreferencesStore::Open(file);  // waits up to 10 s by default
    release.join();
    EXPECT_EQ(store->backing(), Backing::File);
    EXPECT_EQ(store->GetString("natal_game_paint_1"), kPainting);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "locked by another program"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "the lock was released after"));
    // A save must work after the wait, which shows the store did not stay read-only.
    store->SetInt("rateTryCount", 1);
    EXPECT_TRUE(store->CommitPending());
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.db.corrupt-1"));
}

TEST_F(PreferencesDamage, ALockHeldForGoodOpensReadOnlyAndNeverMovesTheFileAside) {
    {
        LockHolder lock(file);
        PreferencesStore* s = OpenFast();
        EXPECT_EQ(s->backing(), Backing::ReadOnlyFile);
        EXPECT_EQ(s->GetString("natal_game_paint_1"), kPainting);  // what is saved shows
        EXPECT_TRUE(log.Contains(LogLevel::Error, "still locked by another program"));
        s->SetString("natal_game_paint_1", "a new painting");
        EXPECT_FALSE(s->CommitPending());  // refused, not claimed
        EXPECT_TRUE(s->dirty());
        // The store closes while the lock is still held, so the refused painting gets no later
        // chance to reach the file.
        store.reset();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.db.corrupt-1"));
    EXPECT_EQ(ReadRows(file), saved);
}

TEST_F(PreferencesDamage, AReadOnlyFolderShowsWhatIsSavedAndRefusesSaves) {
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder loses write permission too, because SQLite may need to create files beside the
    // database. Read and search rights for others stay, since the child may run as a user who owns
    // neither.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const std::string before = testing::ReadFile(file);
    EXPECT_TRUE(InChild(
        [&] {
            LogCapture child_log;
            auto s = PreferencesStore::Open(file, {.lock_wait = 400ms});
            s->SetString("natal_game_paint_1", "a new painting");
            return s->backing() == Backing::ReadOnlyFile && !s->CommitPending() &&
                   s->GetInt("sfxVolume", 1) == 0 &&
                   child_log.Contains(LogLevel::Error, "opened read-only");
        },
        true));
    EXPECT_EQ(testing::ReadFile(file), before);
    EXPECT_FALSE(fs::exists(dir / "preferences.db.corrupt-1"));
}

TEST_F(PreferencesDamage, AStoreDeletedWhileInUseIsWrittenAnewWithEveryValue) {
    PreferencesStore* s = OpenFast();
    // The write-ahead log and shared memory files go as well, so nothing of the old store is left
    // on disk. The open store still holds the removed file, and without noticing the loss it would
    // write where nobody can find it.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path p = file;
        p += suffix;
        std::filesystem::remove(p);
    }
    s->SetString("natal_game_paint_2", "second painting");
    EXPECT_TRUE(s->CommitPending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was removed or replaced while the app ran"));
    store.reset();
    Rows expected = saved;
    Rows now = ReadRows(file);
    // Erasing the new key both proves that it was saved and leaves the old rows to compare.
    EXPECT_EQ(now.erase("natal_game_paint_2"), 1u);
    EXPECT_EQ(now, expected);
}

TEST_F(PreferencesDamage, AFullDiskFailsTheCommitAndKeepsTheLastSave) {
    // The disk fills up for a child process: files may not grow past a few pages (the kernel's
    // file size limit, so writes fail as on a full disk).
    EXPECT_TRUE(InChild(
        [&] {
            // Going over the file size limit raises this signal, which by default ends the
            // process. When it is ignored, the write returns an error that the store can report.
            std::signal(SIGXFSZ, SIG_IGN);
            LogCapture child_log;
            auto s = PreferencesStore::Open(file, {.lock_wait = 400ms});
            // Set after the store is open, so it is the commit that hits it: 65536 bytes cannot
            // hold a value of 400000. A lowered limit would stay with the process, hence the
            // child.
            const rlimit limit{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            s->SetString("natal_game_paint_1", std::string(400000, 'n'));
            // The store must stay dirty, or the value that was not saved would count as saved.
            const bool refused = !s->CommitPending() && s->dirty();
            return refused && child_log.Contains(LogLevel::Error, "commit failed");
        },
        false));
    EXPECT_EQ(ReadRows(file), saved);
}

TEST_F(PreferencesDamage, UnreadableFilesAreStillMovedAside) {
    testing::WriteFile(file, std::string(4096, 'x'));
    // A write-ahead log left beside the file could still offer pages of the old store, so the
    // garbage has to stand alone. Removing a file that is absent is no error.
    std::filesystem::remove(dir / "preferences.db-wal");
    PreferencesStore* s = OpenFast();
    EXPECT_EQ(s->backing(), Backing::File);
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.db.corrupt-1"));
}

TEST_F(PreferencesDamage, CopyAsideKeepsEveryKey) {
    PreferencesStore* s = OpenFast();
    s->SetInt("rateTryCount", 2);  // pending writes are not part of the copy
    const auto copy = s->CopyAside("before-upgrade");
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, dir / "preferences.db.before-upgrade-1");
    EXPECT_EQ(ReadRows(*copy), saved);
    // The same label again gets the next number, so an earlier copy is not overwritten.
    EXPECT_EQ(s->CopyAside("before-upgrade"), dir / "preferences.db.before-upgrade-2");
}

TEST_F(PreferencesDamage, WhatIsNotARegularFileIsRefusedAtOnceAndLeftAlone) {
    namespace fs = std::filesystem;
    testing::WriteFile(dir / "elsewhere.db", "not to be touched");
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
        {"a symbolic link",
         [&](const fs::path& p) { fs::create_symlink(dir / "elsewhere.db", p); }},
    };
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        // Drops the leading "a ", which gives "FIFO.db" and "symbolic link.db", a separate name
        // for each case.
        const fs::path odd = dir / (std::string(kind).substr(2) + ".db");
        make(odd);
        // Without this, a message from the case before could satisfy the check below.
        log.Clear();
        // Opening a FIFO would wait for a writer for ever: refused, it returns at once.
        const auto start = std::chrono::steady_clock::now();
        auto s = PreferencesStore::Open(odd);
        const auto read = PreferencesStore::OpenForReading(odd);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        EXPECT_EQ(s->backing(), Backing::Unavailable);
        EXPECT_TRUE(log.Contains(LogLevel::Error, odd.string() + " is " + kind + ", not a store"));
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), odd.string() + " is " + kind + ", not a store file");
        s.reset();
        // symlink_status looks at the link itself, where status would follow it to the regular
        // file behind it.
        EXPECT_EQ(fs::symlink_status(odd).type(),
                  kind[2] == 'F' ? fs::file_type::fifo : fs::file_type::symlink);
    }
    EXPECT_EQ(testing::ReadFile(dir / "elsewhere.db"), "not to be touched");
}

TEST_F(PreferencesDamage, AReaderLeavesTheStoreByteForByteAsItWas) {
    const std::string before = testing::ReadFile(file);
    {
        auto read = PreferencesStore::OpenForReading(file);
        ASSERT_TRUE(read) << read.error();
        PreferencesStore& s = **read;
        EXPECT_EQ(s.backing(), Backing::ReadOnlyFile);
        EXPECT_EQ(s.GetString("natal_game_paint_1"), kPainting);
        EXPECT_EQ(s.Keys(),
                  (std::vector<std::string>{"natal_game_paint_1", "natal_game_paint_1_paint_stamps",
                                            "sfxVolume"}));
        // The setter changes the value in memory; the refusal comes at the commit.
        s.SetInt("sfxVolume", 1);
        EXPECT_FALSE(s.CommitPending());
    }
    EXPECT_EQ(testing::ReadFile(file), before);
    auto absent = PreferencesStore::OpenForReading(dir / "none.db");
    // A missing file is not an error for a reader: it gets an empty store.
    ASSERT_TRUE(absent);
    EXPECT_EQ((*absent)->KeyCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db")) << "a reader makes no store";
}

TEST_F(PreferencesDamage, AReaderFailsOnAnUnreadableOrLockedStoreAndMovesNothing) {
    {
        // LockHolder would not do here, since readers get past its lock and see the saved values.
        ExclusiveHolder holder(file);
        auto read = PreferencesStore::OpenForReading(file, {.lock_wait = 400ms});
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find("is still locked by another program after 0.4 s"),
                  std::string::npos)
            << read.error();
    }
    const std::string garbage(4096, 'x');
    testing::WriteFile(file, garbage);
    std::filesystem::remove(dir / "preferences.db-wal");
    auto read = PreferencesStore::OpenForReading(file, {.lock_wait = 400ms});
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("cannot be read"), std::string::npos) << read.error();
    // Open would have moved such a file aside; a reader must leave it in place.
    EXPECT_EQ(testing::ReadFile(file), garbage);
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.db.corrupt-1"));
}

TEST_F(PreferencesDamage, BesideAnotherCopyWhatIsSavedShowsAndEverySaveFails) {
    store = PreferencesStore::OpenBesideAnotherCopy(file, "is in use: another copy");
    EXPECT_EQ(store->backing(), Backing::ReadOnlyFile);
    EXPECT_EQ(store->GetString("natal_game_paint_1"), kPainting);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is in use: another copy; opened read-only"));
    store->SetString("natal_game_paint_1", "an older painting");
    EXPECT_FALSE(store->Save());
    // ChangeInt commits on its own when it can, so this way of writing has to be refused as well
    // as Save.
    store->ChangeInt("rateTryCount", 0, [](int n) { return n + 1; });
    EXPECT_FALSE(store->CommitPending());
    store.reset();
    EXPECT_EQ(ReadRows(file), saved);
}

TEST_F(PreferencesDamage, TwoProgramsCountingInOneFileLoseNoCount) {
    // Each loaded the file before the other counted, as two copies started together would.
    auto a = PreferencesStore::Open(file, {.lock_wait = 400ms});
    auto b = PreferencesStore::Open(file, {.lock_wait = 400ms});
    const auto add_one = [](int n) { return n + 1; };
    // Each change must start from the number in the file, not from the one loaded. `b` loaded no
    // count but has to see 1 and write 2, and `a` has to see that 2. Counting from its own 1, `a`
    // would write 2 again and lose a count.
    EXPECT_EQ(a->ChangeInt("rateTryCount", 0, add_one), 1);
    EXPECT_EQ(b->ChangeInt("rateTryCount", 0, add_one), 2);
    EXPECT_EQ(a->ChangeInt("rateTryCount", 0, add_one), 3);
    EXPECT_FALSE(a->dirty()) << "committed at once";
    a.reset();
    b.reset();
    EXPECT_EQ(ReadRows(file).at("rateTryCount"), "int:33");  // hex of the text "3"
}

}  // namespace
}  // namespace engine
