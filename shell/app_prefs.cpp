#include "shell/app_prefs.h"

#include "build_version.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"

bool AppPrefs::init = false;
const char* AppPrefs::kVersionKey = "AppPrefsVersion";

std::string AppPrefs::AppVersion() {
    return PLAYPACKS_VERSION;
}

engine::PreferencesStore* AppPrefs::Store() {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::PreferencesStore* store = rt ? rt->Service<engine::PreferencesStore>() : nullptr;
    if (store) return store;
    // Without the platform's store the app still runs; nothing persists then.
    static auto fallback = engine::PreferencesStore::OpenInMemory();
    return fallback.get();
}

void AppPrefs::Init() {
    init = true;
    engine::PreferencesStore* store = Store();
    const std::string v = AppVersion();
    std::string s = store->GetString(kVersionKey, "");
    while (s != v) s = UpgradeVersion(s);
    store->SetString(kVersionKey, v);
    store->Save();
}

std::string AppPrefs::UpgradeVersion(const std::string& current) {
    if (current.empty()) {
        Store()->DeleteAll();
        engine::LogInfo("Creating new AppPrefs.");
    }
    return AppVersion();
}

#define APP_PREFS_CHECKED \
    if (!init) Init()

int AppPrefs::GetInt(const std::string& key, int defaultValue) {
    APP_PREFS_CHECKED;
    return Store()->GetInt(key, defaultValue);
}
float AppPrefs::GetFloat(const std::string& key, float defaultValue) {
    APP_PREFS_CHECKED;
    return Store()->GetFloat(key, defaultValue);
}
std::string AppPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    APP_PREFS_CHECKED;
    return Store()->GetString(key, defaultValue);
}
void AppPrefs::SetInt(const std::string& key, int value) {
    APP_PREFS_CHECKED;
    Store()->SetInt(key, value);
}
void AppPrefs::SetFloat(const std::string& key, float value) {
    APP_PREFS_CHECKED;
    Store()->SetFloat(key, value);
}
void AppPrefs::SetString(const std::string& key, const std::string& value) {
    APP_PREFS_CHECKED;
    Store()->SetString(key, value);
}
bool AppPrefs::HasKey(const std::string& key) {
    APP_PREFS_CHECKED;
    return Store()->HasKey(key);
}
void AppPrefs::DeleteKey(const std::string& key) {
    APP_PREFS_CHECKED;
    Store()->DeleteKey(key);
}
void AppPrefs::DeleteAll() {
    APP_PREFS_CHECKED;
    Store()->DeleteAll();
}
void AppPrefs::Save() {
    APP_PREFS_CHECKED;
    Store()->Save();
}
