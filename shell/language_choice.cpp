/*
 * Keeps the grown-up's language choice in the preferences and switches the language manager to
 * match. The three public functions call Init on the manager before looking at its loaded
 * languages, so a code is never checked against a list not yet set up. A code missing from that
 * list counts as no choice.
 */
#include "shell/language_choice.h"

#include <algorithm>

#include "engine/core/log.h"
#include "localization/language_manager.h"
#include "prefs/app_prefs.h"

namespace {

bool InDictionary(const LanguageManager& languages, const std::string& code) {
    const auto& codes = languages.loadedLanguages;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

std::string ChosenLanguage(engine::Runtime& runtime) {
    LanguageManager& languages = LanguageManager::Of(runtime);
    languages.Init();
    const std::string code = AppPrefs::Of(runtime).GetString(kChosenLanguageKey, "");
    return InDictionary(languages, code) ? code : "";
}

void ChooseLanguage(engine::Runtime& runtime, const std::string& code) {
    LanguageManager& languages = LanguageManager::Of(runtime);
    AppPrefs& prefs = AppPrefs::Of(runtime);
    languages.Init();
    if (code.empty() || !InDictionary(languages, code)) {
        if (!code.empty())
            engine::LogWarning("Language \"" + code +
                               "\" is not in the dictionary; following the device.");
        // Reading the key falls back to "", so deleting it is what stands for following the
        // device.
        prefs.DeleteKey(kChosenLanguageKey);
        languages.SetLanguage(languages.DeviceStartLanguage());
        return;
    }
    prefs.SetString(kChosenLanguageKey, code);
    languages.SetLanguage(code);
}

void ApplyChosenLanguage(engine::Runtime& runtime) {
    LanguageManager& languages = LanguageManager::Of(runtime);
    languages.Init();
    const std::string saved = AppPrefs::Of(runtime).GetString(kChosenLanguageKey, "");
    if (saved.empty()) return;
    if (!InDictionary(languages, saved)) {
        engine::LogWarning("The saved language \"" + engine::LogExcerpt(saved) +
                           "\" is not in the dictionary; following the device.");
        // The saved code stays in the store, so the choice counts again once the dictionary holds
        // that language.
        return;
    }
    // Switching is skipped when the language is already the current one.
    if (saved != languages.currentLanguage()) languages.SetLanguage(saved);
}
