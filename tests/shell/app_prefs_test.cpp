/*
 * Checks the preferences wrapper over an in-memory store: the check made on first access, then
 * defaults and forwarding. With no version record the store is wiped; with a different version its
 * keys stay. Either way the current version is recorded.
 */
#include "shell/app_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"

namespace {

class AppPrefsTest : public ::testing::Test {
  protected:
    // Makes no call to AppPrefs, so tests can fill the store before the check runs.
    AppPrefsTest() : store(engine::PreferencesStore::OpenInMemory()) {
        runtime.SetService<engine::PreferencesStore>(store.get());
    }
    engine::Runtime runtime;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::LogCapture log;
};

TEST_F(AppPrefsTest, FirstStartWipesTheStoreAndRecordsTheVersion) {
    // Keys without a version record count as a first start: the 3 reads back as 0 and the painting
    // is gone.
    store->SetInt("rateTryCount", 3);
    store->SetString("natal_game_paint_1", "abc");
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("rateTryCount"), 0);
    EXPECT_FALSE(store->HasKey("natal_game_paint_1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Creating new AppPrefs."));
    EXPECT_EQ(store->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
}

TEST_F(AppPrefsTest, AnUpdateKeepsEveryKey) {
    // Having any record here, even an old one, is what spares the volume from the wipe.
    store->SetString("AppPrefsVersion", "0.0.1-old");
    store->SetInt("sfxVolume", 0);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("sfxVolume", 1), 0);
    EXPECT_EQ(store->GetString("AppPrefsVersion"), AppPrefs::AppVersion());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Creating new AppPrefs."));
}

TEST_F(AppPrefsTest, DefaultsAndForwarding) {
    EXPECT_EQ(AppPrefs::Of(runtime).GetString("absent"), "");
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("absent"), 0);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("sfxVolume", 1), 1);
    AppPrefs::Of(runtime).SetFloat("musicVolume", 0.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("musicVolume"), 0.5f);
    AppPrefs::Of(runtime).DeleteKey("musicVolume");
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey("musicVolume"));
    // The check ran once: a key written behind its back now survives.
    store->SetInt("isNew-natal", 1);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("isNew-natal"), 1);
}

}  // namespace
