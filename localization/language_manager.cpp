/*
 * Loads the dictionary on first need and answers word lookups in the current or a given language.
 * Lookups, setters and registration call Init first; a load checks the text, stores the tables,
 * picks the language from the device and then tells the font and the listeners. Language changes
 * end in LanguageChanged, so the font is set before the listeners run. GetWord by key passes to
 * the one by language code, which resolves composite keys and hands single ones to the one by
 * index.
 */
#include "localization/language_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/font.h"
#include "engine/storage/resources.h"
#include "localization/spreadsheet_reader.h"
#include "localization/word_text.h"

namespace {

constexpr std::string_view kCompositeDelimiter = "<&>";

std::optional<std::string> LoadResourceText(const engine::Runtime& runtime,
                                            const std::string& path) {
    const auto* resources = runtime.app().Find<engine::Resources>();
    if (!resources) return std::nullopt;
    return resources->LoadText(path);
}

std::string DeviceLanguageName(const engine::Runtime& runtime) {
    const auto* device = runtime.app().Find<engine::Device>();
    return device ? device->language : "undetermined";
}

// DecodeUtf8 turns each broken sequence into U+FFFD; only those written as such are fine.
bool IsValidUtf8(std::string_view text) {
    // One written U+FFFD and one broken byte decode to two replacements against one written, so
    // the text counts as broken.
    const std::u32string decoded = engine::DecodeUtf8(text);
    const auto replacements = std::count(decoded.begin(), decoded.end(), U'\uFFFD');
    std::ptrdiff_t written = 0;
    for (std::size_t at = text.find("\xEF\xBF\xBD"); at != text.npos;
         at = text.find("\xEF\xBF\xBD", at + 3))
        ++written;
    return replacements == written;
}

bool IsQuotedLiteral(const std::string& piece) {
    return piece.size() >= 2 && piece.front() == '"' && piece.back() == '"';
}

std::string MissingIndexWarning(int languageIndex) {
    return "LanguageManager: tried to access index " + std::to_string(languageIndex) +
           " language but it is missing.";
}

}  // namespace

LanguageManager& LanguageManager::Of(engine::Runtime& runtime) {
    return runtime.app().Get<LanguageManager>();
}

void LanguageManager::Init() {
    if (!ready_) LoadDictionary();
}

void LanguageManager::NameFailure(const std::string& text) {
    // Every lookup tries again; the log names a failing dictionary once a run, not each time.
    if (failureNamed_) return;
    failureNamed_ = true;
    engine::LogError(text);
    engine::DevelopmentBreak();
}

void LanguageManager::LoadDictionary() {
    std::optional<std::string> text = LoadResourceText(runtime_, resourcesPath);
    if (!text) {
        NameFailure("LanguageManager: Couldn't find dictionary file at \"Resources/" +
                    resourcesPath + "\".");
        return;
    }
    // Done before ParseDictionary and FindRaggedLine read the text: an open quote would otherwise
    // take the following lines into its cell.
    for (const int line : SpreadsheetReader::CloseUnterminatedQuotes(*text)) {
        engine::LogWarning("LanguageManager: dictionary line " + std::to_string(line) +
                           " opens a quote that is never closed; it is read as closed at the "
                           "end of that line.");
    }
    std::optional<DictionaryTable> table = ParseDictionary(*text);
    if (!table) {
        NameFailure("LanguageManager: invalid CSV format. Couldn't find \"keys\" column.");
        return;
    }
    // Short lines shift later cells of their missing columns; load anyway, but say where.
    if (const std::optional<RaggedLine> bad = FindRaggedLine(*text)) {
        engine::LogWarning("LanguageManager: dictionary line " + std::to_string(bad->line) +
                           " has " + std::to_string(bad->cells) + " cells instead of " +
                           std::to_string(bad->expected) + "; its texts may be misplaced.");
    }
    // One line per key, naming each language whose text is broken.
    for (const auto& [key, texts] : table->words) {
        std::string broken;
        for (std::size_t i = 0; i < texts.size() && i < table->languages.size(); ++i)
            if (!IsValidUtf8(texts[i]))
                broken += (broken.empty() ? "" : ", ") + table->languages[i];
        if (!broken.empty()) {
            engine::LogWarning("LanguageManager: the text of \"" + key +
                               "\" is not valid UTF-8 in " + broken +
                               "; its broken bytes show as a box.");
        }
    }
    // Nothing is stored before both failure exits are passed, so a failed load leaves words and
    // languages as they were. The languages must be in place before ChooseStartLanguage searches
    // them.
    dictionary_ = std::move(table->words);
    loadedLanguages = std::move(table->languages);
    ChooseStartLanguage();
    // Set before the listeners run: one that calls GetWord goes through Init, which would
    // otherwise load and call the listeners again without end.
    ready_ = true;
    LanguageChanged();
}

bool IsRightToLeft(std::string_view languageCode) {
    // "he_IL" is cut to "he"; with no "_" find gives npos and the whole code is kept. Only the
    // underscore form is split, as LanguageCodes writes it.
    const std::string_view language = languageCode.substr(0, languageCode.find('_'));
    return language == "ar" || language == "he" || language == "fa" || language == "ur";
}

void LanguageManager::LanguageChanged() {
    // Texts are drawn in the language's fonts and direction before anyone rebuilds them.
    if (auto* font = runtime_.app().Find<engine::Font>())
        font->SetTextLanguage(currentLanguage_, IsRightToLeft(currentLanguage_)
                                                    ? engine::TextDirection::RightToLeft
                                                    : engine::TextDirection::LeftToRight);
    onLanguageChange.Invoke();
}

void LanguageManager::ChooseStartLanguage() {
    currentLanguage_ = DeviceStartLanguage();
    currentLanguageIndex_ = IndexOf(currentLanguage_);
}

std::string LanguageManager::DeviceStartLanguage() {
    const std::string code = GetDeviceLanguage();
    // The match is exact: a device code "zh" would find neither "zh_CN" nor "zh_TW" and go on to
    // the fallback.
    if (IndexOf(code) >= 0) return code;
    if (loadedLanguages.size() >= 3) return loadedLanguages[2];
    if (!loadedLanguages.empty()) {
        engine::LogWarning(
            "LanguageManager: the dictionary has fewer than three languages; "
            "falling back to the first one, " +
            loadedLanguages[0] + ".");
        return loadedLanguages[0];
    }
    engine::LogWarning("LanguageManager: the dictionary has no language columns.");
    return "";
}

std::string LanguageManager::GetDeviceLanguage() const {
    const auto it = deviceLanguages.find(DeviceLanguageName(runtime_));
    if (it != deviceLanguages.end()) return it->second;
    engine::LogInfo("default lang");
    // at throws when the name is absent, so deviceLanguages must keep its "English" entry.
    return deviceLanguages.at("English");
}

int LanguageManager::IndexOf(const std::string& languageCode) const {
    const auto it = std::find(loadedLanguages.begin(), loadedLanguages.end(), languageCode);
    return it == loadedLanguages.end() ? -1 : static_cast<int>(it - loadedLanguages.begin());
}

void LanguageManager::SetLanguage(const std::string& languageCode) {
    Init();
    // "en" is taken without a check; in a dictionary that lacks it the index becomes -1 and
    // lookups give "[EN missing]".
    currentLanguage_ = IndexOf(languageCode) >= 0 ? languageCode : "en";
    currentLanguageIndex_ = IndexOf(currentLanguage_);
    LanguageChanged();
}

void LanguageManager::SetLanguage(int languageIndex) {
    Init();
    if (languageIndex < 0 || languageIndex >= static_cast<int>(loadedLanguages.size())) {
        engine::LogWarning(MissingIndexWarning(languageIndex));
        return;
    }
    currentLanguage_ = loadedLanguages[static_cast<std::size_t>(languageIndex)];
    currentLanguageIndex_ = languageIndex;
    LanguageChanged();
}

std::string LanguageManager::GetWord(const std::string& key) {
    Init();
    return GetWord(currentLanguage_, key);
}

std::string LanguageManager::GetWord(const std::string& languageCode, const std::string& key) {
    Init();
    // An empty key gives no text, while one of spaces alone is trimmed to "" below and ends as a
    // missing key, since ParseDictionary stores no empty key.
    if (key.empty()) return "";
    const std::string trimmed = TrimWhiteSpace(key);
    if (trimmed.find(kCompositeDelimiter) != std::string::npos) {
        std::string joined;
        // For example, title<&>" "<&>name joins the word of title, a space and the word of name;
        // the quotes keep the space from being trimmed away.
        for (const std::string& raw : SplitAll(trimmed, kCompositeDelimiter)) {
            const std::string piece = TrimWhiteSpace(raw);
            joined += IsQuotedLiteral(piece) ? piece.substr(1, piece.size() - 2)
                                             : GetWord(languageCode, piece);
        }
        return joined;
    }
    const int index = IndexOf(languageCode);
    if (index < 0) {
        // insert tells whether the code is new to the set, so a missing language is logged once
        // and not at each lookup.
        if (missingWarned_.insert(languageCode).second)
            engine::LogWarning("LanguageManager: tried to access " +
                               engine::LogExcerpt(languageCode) + " language but it is missing.");
        return "[" + ToUpperAscii(languageCode) + " missing]";
    }
    // Looked for here first so that a missing key's placeholder names the language code; the
    // overload by index would give only its number.
    if (dictionary_.contains(trimmed)) return GetWord(index, trimmed);
    return "[" + ToUpperAscii(languageCode) + " key \"" + trimmed + "\" missing]";
}

std::string LanguageManager::GetWord(int languageIndex, const std::string& key) {
    Init();
    if (languageIndex < 0 || languageIndex >= static_cast<int>(loadedLanguages.size())) {
        engine::LogWarning(MissingIndexWarning(languageIndex));
        return "[lang. index " + std::to_string(languageIndex) + " missing]";
    }
    // The key is taken as it stands: trimming and composite keys belong to the overload by
    // language code.
    const auto it = dictionary_.find(key);
    if (it == dictionary_.end())
        return "[lang. index " + std::to_string(languageIndex) + " key \"" + key + "\" missing]";
    const auto column = static_cast<std::size_t>(languageIndex);
    return column < it->second.size() ? it->second[column] : "";
}

engine::CallbackId LanguageManager::RegisterLangChangeEvent(Listener callback) {
    // Loading comes before the listener is added; added first, it would run from LanguageChanged
    // and then a second time below.
    Init();
    // callback is moved into the event, so a copy is kept to run. If loading failed it does not
    // run now, but is called once a later load succeeds.
    Listener once = callback;
    const engine::CallbackId id = onLanguageChange.Add(std::move(callback));
    if (ready_ && once) once();
    return id;
}

void LanguageManager::UnregisterLangChangeEvent(engine::CallbackId id) {
    onLanguageChange.Remove(id);
}
