/*
 * Turns locale strings such as "pt_BR.UTF-8" into English language names. LocaleCandidates gathers
 * strings in order of preference, in the form FirstKnownDeviceLanguage takes; that one puts them
 * through DeviceLanguageFromLocale until one gives a known name. Chinese is handled apart from the
 * table, since script or region decides its name. Input that matches nothing ends as
 * kUndeterminedLanguage rather than as an error.
 */
#include "engine/input/device_language.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// ISO 639 codes (with the older forms some systems still report) to the table's names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 50> kLanguages{{
    {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},
    {"be", "Belarusian"},     {"by", "Belarusian"},     {"bg", "Bulgarian"},
    {"ca", "Catalan"},        {"zh", "Chinese"},        {"cs", "Czech"},
    {"da", "Danish"},         {"nl", "Dutch"},          {"en", "English"},
    {"et", "Estonian"},       {"fo", "Faroese"},        {"fi", "Finnish"},
    {"fr", "French"},         {"de", "German"},         {"el", "Greek"},
    {"he", "Hebrew"},         {"iw", "Hebrew"},         {"hu", "Hungarian"},
    {"is", "Icelandic"},      {"id", "Indonesian"},     {"in", "Indonesian"},
    {"it", "Italian"},        {"ja", "Japanese"},       {"ko", "Korean"},
    {"lv", "Latvian"},        {"lt", "Lithuanian"},     {"no", "Norwegian"},
    {"nb", "Norwegian"},      {"nn", "Norwegian"},      {"pl", "Polish"},
    {"pt", "Portuguese"},     {"ro", "Romanian"},       {"ru", "Russian"},
    {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"},
    {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},         {"sl", "Slovenian"},
    {"es", "Spanish"},        {"sv", "Swedish"},        {"th", "Thai"},
    {"tr", "Turkish"},        {"uk", "Ukrainian"},      {"vi", "Vietnamese"},
    {"hi", "Hindi"},          {"bn", "Bengali"},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // for non-ASCII bytes, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits "zh-Hant-TW" / "zh_TW" into its subtags after the language.
std::vector<std::string> Subtags(std::string_view rest) {
    std::vector<std::string> out;
    while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of("-_");
        // A cut at 0 is an empty subtag, from a leading or doubled separator, and is skipped. When
        // no separator is left, npos makes substr take the remainder, so "Hant-TW" gives "hant",
        // then "tw".
        if (cut != 0) out.push_back(Lower(rest.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return out;
}

// Script or region decide between the two written forms; a bare "zh" stays plain Chinese.
std::string ChineseVariant(const std::vector<std::string>& subtags) {
    // The first subtag that decides wins, so "zh-Hans-HK" is simplified: "hans" is met before
    // "hk".
    for (const std::string& t : subtags) {
        if (t == "hans" || t == "cn" || t == "sg") return "Chinese (simplified)";
        if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return "Chinese (traditional)";
    }
    return "Chinese";
}

}  // namespace

std::string DeviceLanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "pt_BR.UTF-8@euro" -> "pt_BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("-_");
    const std::string language = Lower(locale.substr(0, cut));
    const std::string_view rest =
        cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
    if (language == "zh") return ChineseVariant(Subtags(rest));
    // The match is exact on the lower-cased language part: "pt_BR" looks up "pt" and gives
    // "Portuguese", while "C" or an empty locale matches nothing.
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return std::string(kUndeterminedLanguage);
}

std::string FirstKnownDeviceLanguage(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates) {
        std::string name = DeviceLanguageFromLocale(c);
        // For "C" followed by "de_DE", the first is undetermined and passed over, and the second
        // gives "German".
        if (name != kUndeterminedLanguage) return name;
    }
    return std::string(kUndeterminedLanguage);
}

std::vector<std::string> LocaleCandidates(const char* languageList, const char* lcAll,
                                          const char* lcMessages, const char* lang,
                                          const std::vector<std::string>& preferredLocales) {
    std::vector<std::string> out;
    if (languageList) {
        std::string_view list = languageList;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // Empty entries are dropped, so "de::fr" yields "de" and "fr". Each entry is copied
            // into its own string, so the result does not depend on the caller's buffer.
            if (colon != 0) out.emplace_back(list.substr(0, colon));
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    // A null pointer and an empty string both add nothing; null is tested first because the second
    // test reads through the pointer. Repeated values are kept.
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) out.emplace_back(v);
    for (const std::string& p : preferredLocales)
        if (!p.empty()) out.push_back(p);
    return out;
}

}  // namespace engine
