/*
 * Passes preference reads and writes on to the runtime's store, or to an in-memory one when none
 * is registered. Public calls reach it through Store(), which has the version settled first; the
 * check itself works below that gate, on RawStore(). It compares the recorded version with the
 * build's and writes the build's back, leaving the other keys alone.
 */
#include "prefs/app_prefs.h"

#include <variant>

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

// Looks the registered store up on each call, and makes the in-memory one at most once, so values
// set there last as long as this object. It must not run the version check: Check calls it.
engine::PreferencesStore& AppPrefs::RawStore() {
    if (auto* store = runtime_.app().Find<engine::PreferencesStore>()) return *store;
    if (!fallback_) fallback_ = engine::PreferencesStore::OpenInMemory();
    return *fallback_;
}

engine::PreferencesStore& AppPrefs::Store() {
    CheckVersion();
    return RawStore();
}

namespace {

// Stands for a version record that is there but cannot be read: an old or damaged store.
constexpr const char* kUnreadableVersion = "(unreadable)";

}  // namespace

std::string AppPrefs::RecordedVersion(const engine::PreferencesStore& store) {
    // A record of another type gives a null text here, so a number under the key counts as
    // unreadable.
    const engine::PrefValue* value = store.Find(kVersionKey);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (text && !text->empty()) return *text;
    // The record itself does not count: 5 keys with an empty record leave 4 others, while a store
    // holding only a bad record leaves 0 and passes as new.
    const std::size_t others = store.KeyCount() - (value ? 1 : 0);
    if (others == 0) return "";  // nothing saved: a new install
    // Paintings may be in there: a store with keys is never taken for a new one.
    const char* what = !value ? "missing" : text ? "empty" : "not text";
    engine::LogWarning(std::string("AppPrefs: the version record \"") + kVersionKey + "\" is " +
                       what + " in a store with " + std::to_string(others) +
                       " other keys; keeping every key and upgrading in place.");
    return kUnreadableVersion;
}

void AppPrefs::Check() {
    // Set before the work, so that a call through Store() from in here would not start the check
    // again.
    checked_ = true;
    engine::PreferencesStore& store = RawStore();
    const std::string v = AppVersion();
    std::string s = RecordedVersion(store);
    while (s != v) s = UpgradeVersion(s);
    store.SetString(kVersionKey, v);
    store.Save();
}

std::string AppPrefs::UpgradeVersion(const std::string& current) {
    // Only a store without any key gets here with "": there is nothing to remove.
    if (current.empty()) engine::LogInfo("Creating new AppPrefs.");
    // One step reaches the build's version from whatever was recorded, which ends the loop in
    // Check; a step that handed back its input would loop forever.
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
int AppPrefs::ChangeInt(const std::string& key, int defaultValue,
                        const std::function<int(int)>& change) {
    return Store().ChangeInt(key, defaultValue, change);
}
bool AppPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void AppPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void AppPrefs::DeleteAll() {
    engine::PreferencesStore& store = Store();
    // Wiping a file of saved paintings is never undone: a copy goes aside first.
    if (store.persistent() && store.KeyCount() > 0) {
        // A failed copy ends the call with every key kept; the caller gets no result, only the log
        // line.
        const auto copy = store.CopyAside("before-upgrade");
        if (!copy) {
            engine::LogError("AppPrefs: the store could not be copied aside; nothing is deleted.");
            return;
        }
        engine::LogInfo("AppPrefs: deleting every key; the store was copied to " + copy->string());
    }
    store.DeleteAll();
}
void AppPrefs::Save() {
    Store().Save();
}
