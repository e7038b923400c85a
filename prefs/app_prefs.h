#pragma once
// The app's only door to the preferences store. The first use in a run makes sure the store
// carries this app's version. A store with keys but no readable version record is an old or
// damaged one and keeps every key; DeleteAll copies the file aside before it wipes.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class PreferencesStore;
class Runtime;
}  // namespace engine

class AppPrefs {
  public:
    // The running app's preferences.
    static AppPrefs& Of(engine::Runtime& runtime);
    explicit AppPrefs(engine::Runtime& runtime);
    ~AppPrefs();

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A counter changed in one transaction with the file (read, change, write): see
    // engine::PreferencesStore::ChangeInt. Returns the new value.
    int ChangeInt(const std::string& key, int defaultValue, const std::function<int(int)>& change);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save();
    // Runs the version check now if it has not run yet (the app does this at start-up, so the
    // store is settled before anything reads it).
    void CheckVersion() {
        if (!checked_) Check();
    }

    // The version-checked store itself, for the owners of records that need its transactions
    // (a painting's keys land together, and a save must know at once whether it did).
    engine::PreferencesStore& Store();

    static constexpr const char* kVersionKey = "AppPrefsVersion";
    // The app's version text, from the build.
    static std::string AppVersion();

  private:
    void Check();
    std::string UpgradeVersion(const std::string& current);
    // The recorded version; "" only for a store without other keys.
    static std::string RecordedVersion(const engine::PreferencesStore& store);
    engine::PreferencesStore& RawStore();

    engine::Runtime& runtime_;
    bool checked_ = false;
    // Without the platform's store the app still runs; nothing persists then.
    std::unique_ptr<engine::PreferencesStore> fallback_;
};
