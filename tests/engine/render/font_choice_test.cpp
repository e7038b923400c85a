/*
 * Parses a font table held in a string and asks it for several languages' fonts: a language's own
 * files lead, and the other files follow in the order the table first names them.
 */
#include "engine/render/font_choice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontChoice, ALanguageGetsItsFontsFirstThenEveryOther) {
    const FontChoice choice = ParseFontChoice(
        "# comment\n"
        "en latin.ttf\n"
        "ar arabic.ttf latin.ttf   # trailing comment\n"
        "\n"
        "zh_CN cjk_sc.otf latin.ttf\n"
        "xx\n");
    EXPECT_EQ(choice.files, (std::vector<std::string>{"latin.ttf", "arabic.ttf", "cjk_sc.otf"}));
    EXPECT_EQ(choice.languages.count("xx"), 0u) << "a line without fonts is left out";
    struct Case {
        const char* language;
        std::vector<std::string> fonts;
    };
    // For ar, its two files lead and only cjk_sc.otf is added; latin.ttf is not repeated.
    const Case cases[] = {
        {"ar", {"arabic.ttf", "latin.ttf", "cjk_sc.otf"}},
        {"zh_CN", {"cjk_sc.otf", "latin.ttf", "arabic.ttf"}},
        {"en_GB", {"latin.ttf", "arabic.ttf", "cjk_sc.otf"}},
        {"", {"latin.ttf", "arabic.ttf", "cjk_sc.otf"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FontsFor(choice, c.language), c.fonts) << c.language;
}

}  // namespace
}  // namespace engine
