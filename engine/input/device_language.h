#pragma once
// The device language from the OS locale, named as the app's language table names it
// ("Portuguese", "German", "Chinese (simplified)", ...), or "undetermined".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kUndeterminedLanguage = "undetermined";

// One locale string: "pt_BR.UTF-8", "de", "en-US", "zh-Hant-TW", "sr@latin". "C", "POSIX",
// empty and unknown languages give "undetermined".
std::string DeviceLanguageFromLocale(std::string_view locale);

// The first candidate with a known language, "undetermined" when none has one.
std::string FirstKnownDeviceLanguage(const std::vector<std::string>& candidates);

// The candidates in the order the OS ranks them: each entry of the colon-separated LANGUAGE
// list, then LC_ALL, LC_MESSAGES and LANG, then the preferred locales the platform layer
// reports. Null or empty variables are left out.
std::vector<std::string> LocaleCandidates(const char* languageList, const char* lcAll,
                                          const char* lcMessages, const char* lang,
                                          const std::vector<std::string>& preferredLocales);

}  // namespace engine
