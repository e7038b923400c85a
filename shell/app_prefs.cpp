/*
 * Sends each typed read and write through Store(), which asks for the version check before it
 * hands out the store. The check and the upgrade step work on RawStore() instead, which lies
 * beneath the check and does not ask for it.
 */
#include "shell/app_prefs.h"

#include "build_version.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"

AppPrefs& AppPrefs::Of(engine::Runtime& runtime) {
    return runtime.app().Get<AppPrefs>();
}

AppPrefs::AppPrefs(engine::Runtime& runtime) : runtime_(runtime) {}
AppPrefs::~AppPrefs() = default;

std::string AppPrefs::AppVersion() {
    return PLAYPACKS_VERSION;
}

// The service is looked up on each call, and the in-memory store serves only while there is none.
// It is made once and kept, so values set in it can be read back by later calls.
engine::PreferencesStore& AppPrefs::RawStore() {
    if (auto* store = runtime_.Service<engine::PreferencesStore>()) return *store;
    if (!fallback_) fallback_ = engine::PreferencesStore::OpenInMemory();
    return *fallback_;
}

engine::PreferencesStore& AppPrefs::Store() {
    CheckVersion();
    return RawStore();
}

void AppPrefs::Check() {
    checked_ = true;
    engine::PreferencesStore& store = RawStore();
    const std::string v = AppVersion();
    // An empty text stands for a store that no version has opened. UpgradeVersion returns the
    // current version, so the loop runs once at most.
    std::string s = store.GetString(kVersionKey, "");
    while (s != v) s = UpgradeVersion(s);
    // Has to follow the loop, because the wipe in UpgradeVersion removes this key too.
    store.SetString(kVersionKey, v);
    store.Save();
}

// Only an empty version wipes; from any other version the data is kept.
std::string AppPrefs::UpgradeVersion(const std::string& current) {
    if (current.empty()) {
        RawStore().DeleteAll();
        engine::LogInfo("Creating new AppPrefs.");
    }
    return AppVersion();
}

int AppPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float AppPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string AppPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void AppPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void AppPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void AppPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool AppPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void AppPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void AppPrefs::DeleteAll() {
    Store().DeleteAll();
}
void AppPrefs::Save() {
    Store().Save();
}
