/*
 * Checks how AppPrefs treats the version record in the preferences store, and that its reads and
 * writes reach that store. The check of the record runs once per runtime, at first use, so the
 * cases lend a store and prepare its keys directly before they call AppPrefs. An empty store is a
 * first start, while one that holds keys keeps them whatever state the record is in, and the
 * current version is written either way. The cases on real files reopen them afterwards to see
 * what was saved.
 */
#include "prefs/app_prefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

class AppPrefsTest : public ::testing::Test {
  protected:
    AppPrefsTest() : store(engine::PreferencesStore::OpenInMemory()) {
        runtime.app().Lend<engine::PreferencesStore>(store.get());
    }
    engine::Runtime runtime;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::LogCapture log;
};

TEST_F(AppPrefsTest, FirstStartOnAnEmptyStoreRecordsTheVersion) {
    // Reading a key is enough to set off the version check; the key itself is absent and gives 0.
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("rateTryCount"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Creating new AppPrefs."));
    EXPECT_EQ(store->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
}

// A version record that cannot be read is an old or damaged store, never a new install: every
// key stays, in the file too.
TEST(AppPrefsVersion, AnUnreadableVersionRecordKeepsEveryKey) {
    // `version` puts the damaged record into the store, or nothing at all, and `logged` is the
    // part of the warning that names the damage.
    struct Case {
        const char* name;
        std::function<void(engine::PreferencesStore&)> version;
        const char* logged;
    };
    const Case cases[] = {
        {"wrong type", [](auto& s) { s.SetInt("AppPrefsVersion", 5); }, "is not text"},
        {"empty", [](auto& s) { s.SetString("AppPrefsVersion", ""); }, "is empty"},
        {"missing", [](auto&) {}, "is missing"},
    };
    const std::string painting(200000, 'q');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TempDir dir;
        const auto file = dir / "preferences.db";
        {
            // The block closes this store before the file is opened again, so the next part starts
            // from what was saved.
            auto s = engine::PreferencesStore::Open(file);
            s->SetString("natal_game_paint_1", painting);
            s->SetString("natal_game_paint_1_paint_stamps", "{\"stamps\":[]}");
            s->SetString("natal_game_paint_1_thumb", "thumb");
            s->SetInt("isNew-natal", 1);
            c.version(*s);
        }
        {
            engine::Runtime runtime;
            auto store = engine::PreferencesStore::Open(file);
            runtime.app().Lend<engine::PreferencesStore>(store.get());
            engine::LogCapture log;
            // The first use, which runs the check; the painting must come back whole from the same
            // call.
            EXPECT_EQ(AppPrefs::Of(runtime).GetString("natal_game_paint_1"), painting);
            EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Creating new AppPrefs."));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "keeping every key"));
            // The store is declared after the runtime and so is destroyed before it. Taking it
            // back here keeps the runtime from holding a dangling pointer during its own
            // tear-down.
            runtime.app().Lend<engine::PreferencesStore>(nullptr);
        }
        // A fresh store on the same file shows that the repaired record and the old keys were
        // written to it, not just held in memory.
        auto reopened = engine::PreferencesStore::Open(file);
        EXPECT_EQ(reopened->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
        EXPECT_EQ(reopened->GetString("natal_game_paint_1"), painting);
        EXPECT_EQ(reopened->GetString("natal_game_paint_1_thumb"), "thumb");
        EXPECT_EQ(reopened->GetInt("isNew-natal"), 1);
        // Four keys written above plus the version record. A damaged record is replaced under its
        // own key, so the count is 5 in each case.
        EXPECT_EQ(reopened->KeyCount(), 5u);
    }
}

TEST(AppPrefsVersion, DeleteAllCopiesTheFileAsideFirst) {
    engine::testing::TempDir dir;
    const auto file = dir / "preferences.db";
    {
        engine::Runtime runtime;
        auto store = engine::PreferencesStore::Open(file);
        runtime.app().Lend<engine::PreferencesStore>(store.get());
        AppPrefs& prefs = AppPrefs::Of(runtime);
        prefs.SetString("natal_game_paint_1", "painting");
        prefs.Save();
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("natal_game_paint_1"));
        runtime.app().Lend<engine::PreferencesStore>(nullptr);
    }
    // The copy lies beside the original and opens as a store of its own. It must hold the painting
    // that DeleteAll has just removed, and the version recorded before the deletion.
    auto copy = engine::PreferencesStore::Open(dir / "preferences.db.before-upgrade-1");
    EXPECT_EQ(copy->GetString("natal_game_paint_1"), "painting");
    EXPECT_EQ(copy->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
}

TEST_F(AppPrefsTest, AnUpdateKeepsEveryKey) {
    store->SetString("AppPrefsVersion", "0.0.1-old");
    store->SetInt("sfxVolume", 0);
    // The default of 1 differs from the stored 0, so a lost key would show. A readable record of
    // another version is updated without a reset.
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("sfxVolume", 1), 0);
    EXPECT_EQ(store->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Creating new AppPrefs."));
}

TEST_F(AppPrefsTest, DefaultsAndForwarding) {
    EXPECT_EQ(AppPrefs::Of(runtime).GetString("absent"), "");
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("absent"), 0);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("sfxVolume", 1), 1);
    AppPrefs::Of(runtime).SetFloat("musicVolume", 0.5f);
    // Read from the store itself, to show that AppPrefs passes the write on.
    EXPECT_FLOAT_EQ(store->GetFloat("musicVolume"), 0.5f);
    AppPrefs::Of(runtime).DeleteKey("musicVolume");
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey("musicVolume"));
    // The check ran once: a key written behind its back now survives.
    store->SetInt("isNew-natal", 1);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("isNew-natal"), 1);
}

}  // namespace
