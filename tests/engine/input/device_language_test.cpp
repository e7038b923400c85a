/*
 * Checks how locale strings from the system become language names, and how one is picked from
 * several sources. The first test maps single strings. The second gathers candidates into an
 * ordered list and takes the first that maps to a known language.
 */
#include "engine/input/device_language.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceLanguage, LocalesMapToTheTableNames) {
    // Case, separator, encoding and modifier do not matter. For Chinese the region or script
    // decides the name, and a bare "zh" gets the general one. Strings with no known language give
    // "undetermined".
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"},
        {"de", "German"},
        {"en-US", "English"},
        {"EN_gb", "English"},
        {"fr_CA.ISO-8859-1@euro", "French"},
        {"es-419", "Spanish"},
        {"zh_CN.UTF-8", "Chinese (simplified)"},
        {"zh-Hans", "Chinese (simplified)"},
        {"zh-Hant-HK", "Chinese (traditional)"},
        {"zh_TW", "Chinese (traditional)"},
        {"zh", "Chinese"},
        {"he_IL", "Hebrew"},
        {"iw", "Hebrew"},
        {"id_ID", "Indonesian"},
        {"nb_NO", "Norwegian"},
        {"sr@latin", "Serbo-Croatian"},
        {"hr_HR", "Serbo-Croatian"},
        {"be_BY", "Belarusian"},
        {"vi_VN", "Vietnamese"},
        {"uk_UA", "Ukrainian"},
        {"hi_IN", "Hindi"},
        {"bn-BD", "Bengali"},
        {"fo", "Faroese"},
        {"C", "undetermined"},
        {"C.UTF-8", "undetermined"},
        {"POSIX", "undetermined"},
        {"", "undetermined"},
        {"xx_YY", "undetermined"},
        {"_US", "undetermined"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(DeviceLanguageFromLocale(locale), name) << locale;
}

TEST(DeviceLanguage, FirstKnownCandidateWinsInOsOrder) {
    // The first argument is split at colons; null and empty entries are dropped and the rest keep
    // their order.
    const std::vector<std::string> candidates =
        LocaleCandidates("xx:pt_PT::de", "C", nullptr, "en_US.UTF-8", {"it_IT", ""});
    EXPECT_EQ(candidates,
              (std::vector<std::string>{"xx", "pt_PT", "de", "C", "en_US.UTF-8", "it_IT"}));
    // "xx" is unknown and passed over, so "pt_PT" wins before "de" is reached.
    EXPECT_EQ(FirstKnownDeviceLanguage(candidates), "Portuguese");
    // "C" and "POSIX" name no language, so they must not block a later candidate that does.
    EXPECT_EQ(FirstKnownDeviceLanguage(LocaleCandidates(nullptr, "", "C", "POSIX", {"ja_JP"})),
              "Japanese");
    EXPECT_EQ(FirstKnownDeviceLanguage(LocaleCandidates(nullptr, nullptr, nullptr, "C", {})),
              "undetermined");
    EXPECT_EQ(FirstKnownDeviceLanguage({}), "undetermined");
}

}  // namespace
}  // namespace engine
