#pragma once
// The app's only door to the preferences store. The first call in a process makes sure the
// store carries this app's version; a store no version has opened is wiped first.
#include <string>

namespace engine {
class PreferencesStore;
}

class AppPrefs {
  public:
    static bool init;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Runs the version check now if it has not run yet (the app does this at start-up, so the
    // store is settled before anything reads it).
    static void CheckVersion() {
        if (!init) Init();
    }

    static const char* kVersionKey;
    // The app's version text, from the build.
    static std::string AppVersion();
    // Forgets that the check ran (tests start each case afresh).
    static void ResetForTests() { init = false; }

  private:
    static void Init();
    static std::string UpgradeVersion(const std::string& current);
    static engine::PreferencesStore* Store();
};
