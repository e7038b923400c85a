#pragma once
// The language service of a running app: the loaded dictionary, the current language, the
// listeners to language changes and every word lookup. Lookups never fail: a missing language
// or key gives a bracketed placeholder. The language choice is not saved; each start begins
// from the device's language (the engine::Device service of the running runtime).
//
// Decisions where the design leaves room:
// - With fewer than three language columns the start-up fallback takes the first column (a
//   warning is logged); with none the current language stays "" (index -1).
// - While nothing could be loaded the current language is "", so lookups give the
//   missing-language placeholder "[ missing]" (and its warning), never a crash.
// - A dictionary whose non-empty lines have unequal cell counts loads anyway, with a warning
//   naming the first such line.
// - A composite-key piece is a quoted literal only when it has at least two characters.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "localization/dictionary_table.h"

namespace engine {
class Runtime;
}

// Arabic, Hebrew, Persian and Urdu run right to left ("ar", "he_IL", ...).
bool IsRightToLeft(std::string_view languageCode);

class LanguageManager {
  public:
    using Listener = std::function<void()>;

    // The running app's language service.
    static LanguageManager& Of(engine::Runtime& runtime);
    explicit LanguageManager(engine::Runtime& runtime) : runtime_(runtime) {}

    // Path of the dictionary resource.
    std::string resourcesPath = "strings";
    // The dictionary's language codes ("pt", "zh_CN") in column order; position = index.
    std::vector<std::string> loadedLanguages;
    // Run after loading and after every language change, in the order added.
    engine::Event<> onLanguageChange;
    // Device language name (as the platform reports it) to language code.
    static const std::map<std::string, std::string> deviceLanguages;

    bool ready() const { return ready_; }
    // "" before loading.
    const std::string& currentLanguage() const { return currentLanguage_; }
    // Position of currentLanguage in loadedLanguages; -1 when it is not there.
    int currentLanguageIndex() const { return currentLanguageIndex_; }
    // Key to one text per language, as loaded.
    const WordTable& dictionary() const { return dictionary_; }

    // Loads the dictionary unless ready.
    void Init();
    // Unknown codes switch to "en". Listeners run even when nothing changed.
    void SetLanguage(const std::string& languageCode);
    // Out-of-range indices log a warning and change nothing.
    void SetLanguage(int languageIndex);
    // The language a start picks from the device's: its own when the dictionary has it,
    // else the third column (English).
    std::string DeviceStartLanguage();

    std::string GetWord(const std::string& key);
    std::string GetWord(const std::string& languageCode, const std::string& key);
    std::string GetWord(int languageIndex, const std::string& key);

    // Adds a listener and runs it once at once when ready (after loading first if needed).
    // The id removes it again.
    engine::CallbackId RegisterLangChangeEvent(Listener callback);
    void UnregisterLangChangeEvent(engine::CallbackId id);

  private:
    void LoadDictionary();
    void NameFailure(const std::string& text);
    void LanguageChanged();
    void ChooseStartLanguage();
    std::string GetDeviceLanguage() const;
    int IndexOf(const std::string& languageCode) const;

    engine::Runtime& runtime_;
    WordTable dictionary_;
    bool ready_ = false;
    bool failureNamed_ = false;            // a failing dictionary was logged this run
    std::set<std::string> missingWarned_;  // languages whose absence was logged
    std::string currentLanguage_;
    int currentLanguageIndex_ = -1;
};
