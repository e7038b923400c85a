#pragma once
// The process-wide language service: the loaded dictionary, the current language, the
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
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "localization/dictionary_table.h"

class LanguageManager {
  public:
    using Listener = std::function<void()>;

    // Path of the dictionary resource.
    static std::string resourcesPath;
    // The dictionary's two-letter codes in column order; position = language index.
    static std::vector<std::string> loadedLanguages;
    // Run after loading and after every language change, in the order added.
    static engine::Event<> onLanguageChange;
    // Device language name (as the platform reports it) to language code.
    static const std::map<std::string, std::string> deviceLanguages;

    static bool ready() { return ready_; }
    // "" before loading.
    static const std::string& currentLanguage() { return currentLanguage_; }
    // Position of currentLanguage in loadedLanguages; -1 when it is not there.
    static int currentLanguageIndex() { return currentLanguageIndex_; }
    // Key to one text per language, as loaded.
    static const WordTable& dictionary() { return dictionary_; }

    // Loads the dictionary unless ready.
    static void Init();
    // Unknown codes switch to "en". Listeners run even when nothing changed.
    static void SetLanguage(const std::string& languageCode);
    // Out-of-range indices log a warning and change nothing.
    static void SetLanguage(int languageIndex);

    static std::string GetWord(const std::string& key);
    static std::string GetWord(const std::string& languageCode, const std::string& key);
    static std::string GetWord(int languageIndex, const std::string& key);

    // Adds a listener and runs it once at once when ready (after loading first if needed).
    // The id removes it again.
    static engine::CallbackId RegisterLangChangeEvent(Listener callback);
    static void UnregisterLangChangeEvent(engine::CallbackId id);

    // Back to the state before the first load, with no listeners.
    static void ResetForTests();

  private:
    static void LoadDictionary();
    static void ChooseStartLanguage();
    static std::string GetDeviceLanguage();
    static int IndexOf(const std::string& languageCode);

    static WordTable dictionary_;
    static bool ready_;
    static std::string currentLanguage_;
    static int currentLanguageIndex_;
};
