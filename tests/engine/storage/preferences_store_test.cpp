/*
 * Exercises the preferences store through its public calls: typed reads and writes, deletion,
 * commits, a simulated crash and a path where no file can be made. The fixture gives each test its
 * own temporary folder, so opening the same path twice shows what really reached the file rather
 * than memory. Closing a store commits its pending writes, so a test that wants to see them must
 * close before reopening. The crash helper avoids that close by opening a copy of the files while
 * the first store is still alive.
 */
#include "engine/storage/preferences_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "temp_dir.h"

namespace engine {
namespace {

class PreferencesStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::Open(file); }

    // What a crash right now would leave: the store's files copied aside and opened there.
    std::unique_ptr<PreferencesStore> OpenCrashCopy() {
        // A folder of its own for each copy, as copy_file fails when the target already exists; a
        // test may take several copies.
        const auto copy = dir / ("crash-" + std::to_string(copies++)) / "prefs.db";
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(file, copy);
        auto wal = file;
        // Commits can still sit in the "-wal" file beside the database, so copying the main file
        // alone could lose frames that were committed. The copy needs the same suffix on its new
        // name to be picked up.
        wal += "-wal";
        auto wal_copy = copy;
        wal_copy += "-wal";
        if (std::filesystem::exists(wal)) std::filesystem::copy_file(wal, wal_copy);
        return PreferencesStore::Open(copy);
    }

    testing::TempDir dir;
    // Declared after dir because its initializer uses it.
    std::filesystem::path file = dir / "user/data/prefs.db";  // folders do not exist yet
    int copies = 0;
};

TEST_F(PreferencesStoreTest, ValuesSurviveCloseAndReopen) {
    const std::string big(1 << 20, 'x');  // the size of a saved painting's text
    // The explicit length keeps the embedded NUL and the "end" behind it: 31 characters, the NUL
    // and 3 more make 35. Without it the string would stop at the NUL, and the test would miss
    // truncated keys or values.
    const std::string tricky("quote ' \"; DROP TABLE prefs; --\0end", 35);
    {
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        store->SetInt("rateTryCount", 3);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetFloat("musicVolume", 0.1f);
        store->SetString("AppPrefsVersion", "1.2.3 \xc3\xa9");
        store->SetString("natal_game_paint_1", big);
        store->SetString(tricky, tricky);
        store->SetString("empty", "");
        // No commit: closing the store commits what is pending.
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("rateTryCount"), 3);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    // Exact comparison on purpose: 0.1f has no exact binary form, so a round trip through rounded
    // text would show here.
    EXPECT_EQ(store->GetFloat("musicVolume"), 0.1f);
    EXPECT_EQ(store->GetString("AppPrefsVersion"), "1.2.3 \xc3\xa9");
    EXPECT_EQ(store->GetString("natal_game_paint_1"), big);
    EXPECT_EQ(store->GetString(tricky), tricky);
    EXPECT_TRUE(store->HasKey("empty"));
    // The default differs from the stored value, so an empty string that is present can be told
    // from a missing key.
    EXPECT_EQ(store->GetString("empty", "def"), "");
}

TEST_F(PreferencesStoreTest, ReadsOfAbsentOrOtherTypedKeysGiveTheDefault) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetInt("sfxVolume", 1), 1);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_FALSE(store->HasKey("absent"));

    store->SetInt("n", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "7");
    // Reads never convert between types: the int 5 is not given as 5.0f, nor the text "7" as 7.
    // The defaults differ from the stored values so that a conversion would show.
    EXPECT_EQ(store->GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetInt("s", -1), -1);

    // A write under another type replaces the type, in memory and in the file.
    store->SetString("n", "now text");
    // The old store has to go first. In a plain assignment Open() would run before the old store
    // is destroyed, and so before its pending write is committed.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("n", -1), -1);
    EXPECT_EQ(store->GetString("n"), "now text");
    EXPECT_EQ(store->GetFloat("f"), 2.5f);
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        // Puts the three rows in the file first, so the delete below has to remove a stored row
        // and not just cancel a pending write.
        ASSERT_TRUE(store->Save());
        store->DeleteKey("b");
        store->DeleteKey("never-there");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("b", -1), -1);
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        // Deleting everything and writing again in one frame keeps only the new write.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("after", 9);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 9);
}

TEST_F(PreferencesStoreTest, EachFrameCommitsItsWritesInOneTransaction) {
    auto store = Open();
    EXPECT_FALSE(store->dirty());
    EXPECT_TRUE(store->CommitPending());  // clean: nothing written
    EXPECT_EQ(store->commit_count(), 0u);

    store->SetInt("sfxVolume", 0);
    store->SetFloat("musicVolume", 0.0f);
    store->SetString("natal_game_paint_1", "painting");
    store->SetString("natal_game_paint_1_thumb", "thumb");
    // Removes a key written in the same batch. The four writes and this delete still add up to one
    // commit.
    store->DeleteKey("sfxVolume");
    EXPECT_TRUE(store->dirty());
    EXPECT_TRUE(store->CommitPending());
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(store->commit_count(), 1u);

    EXPECT_TRUE(store->CommitPending());
    EXPECT_EQ(store->commit_count(), 1u);

    store->SetInt("rateTryCount", 1);
    // Save commits at once and counts like a frame's commit, taking the count from 1 to 2.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->commit_count(), 2u);
}

TEST_F(PreferencesStoreTest, ACrashLosesOnlyTheUncommittedFrame) {
    auto store = Open();
    store->SetString("natal_game_paint_1", "painting");
    store->SetString("natal_game_paint_1_thumb", "thumb");
    store->CommitPending();  // end of frame 1
    store->SetInt("rateTryCount", 4);
    store->SetString("natal_game_paint_1", "changed");  // frame 2, not committed yet

    {
        // The original store stays open, so its frame 2 changes exist only as pending writes. The
        // copy must show both strings of frame 1 and nothing of frame 2, not even the overwrite of
        // an existing key.
        auto after_crash = OpenCrashCopy();
        EXPECT_EQ(after_crash->GetString("natal_game_paint_1"), "painting");
        EXPECT_EQ(after_crash->GetString("natal_game_paint_1_thumb"), "thumb");
        EXPECT_FALSE(after_crash->HasKey("rateTryCount"));
    }
    store->CommitPending();  // end of frame 2
    auto after_crash = OpenCrashCopy();
    EXPECT_EQ(after_crash->GetInt("rateTryCount"), 4);
    EXPECT_EQ(after_crash->GetString("natal_game_paint_1"), "changed");
}

TEST_F(PreferencesStoreTest, WorksInMemoryWhenNoFileCanBeCreated) {
    // A regular file in the place of the parent folder makes creating that folder fail whatever
    // the user's permissions are.
    testing::WriteFile(dir / "blocker", "a file where a folder should be");
    LogCapture log;
    auto store = PreferencesStore::Open(dir / "blocker/prefs.db");
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only"));
    EXPECT_EQ(store->backing(), PreferencesStore::Backing::Unavailable);
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    // Nothing reaches a disk, so no commit may claim it did.
    EXPECT_FALSE(store->CommitPending());
    // The write stays pending after the failed commit, and reads still serve it from memory.
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->commit_count(), 0u);
}

}  // namespace
}  // namespace engine
