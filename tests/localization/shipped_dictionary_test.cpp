// The dictionary delivered with the app loads cleanly and is complete.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/device_language.h"
#include "engine/platform/freetype_font.h"
#include "engine/render/font.h"
#include "engine/storage/resources.h"
#include "localization/language_manager.h"

namespace {

// Each test gets a fresh runtime, the content folder the build points to and a device whose
// language is German. Resources and device are lent in the constructor body, so they are in place
// before a test first asks for the LanguageManager and calls Init.
class ShippedDictionary : public ::testing::Test {
  protected:
    ShippedDictionary() {
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::Device>(&device);
    }

    engine::Runtime runtime{1};
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    // The device gives its language as a word while the dictionary names its columns by code; the
    // first test expects "German" to end as "de".
    engine::Device device{"German"};
};

TEST_F(ShippedDictionary, LoadsWithoutComplaint) {
    // The capture must exist before Init, since it is the loading itself whose warnings and errors
    // are counted.
    engine::LogCapture log;
    LanguageManager::Of(runtime).Init();
    // Stops the test here, because counts of zero would say little about a dictionary that never
    // became ready.
    ASSERT_TRUE(LanguageManager::Of(runtime).ready());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "de");
}

TEST_F(ShippedDictionary, EnglishIsTheThirdOfAtLeastThreeColumns) {
    LanguageManager::Of(runtime).Init();
    const auto& languages = LanguageManager::Of(runtime).loadedLanguages;
    // The size is asserted first because the lines below index columns 0 to 2 directly.
    ASSERT_GE(languages.size(), 3u);
    EXPECT_EQ(languages[0], "pt");
    EXPECT_EQ(languages[1], "es");
    EXPECT_EQ(languages[2], "en");
}

// A device set to any of the dictionary's languages (as --lang gives it too) starts in it.
TEST_F(ShippedDictionary, EveryColumnIsReachedByItsOwnCode) {
    LanguageManager::Of(runtime).Init();
    for (const std::string& code : LanguageManager::Of(runtime).loadedLanguages) {
        // A round trip: the column's code becomes a device language, and the table must lead from
        // that back to the same code. A code that the table lacks, or that lands on another
        // column, fails.
        const auto it =
            LanguageManager::deviceLanguages.find(engine::DeviceLanguageFromLocale(code));
        ASSERT_NE(it, LanguageManager::deviceLanguages.end()) << code;
        EXPECT_EQ(it->second, code);
    }
}

// Shaped as the screens shape them, in the language's own fonts: no text of any language draws
// a missing-glyph box (a shaper may ask for characters the text does not hold, as Thai's sara am
// asks for its nikhahit).
TEST_F(ShippedDictionary, EveryTextOfEveryLanguageIsDrawnWithoutABox) {
    std::unique_ptr<engine::FreeTypeFont> font = engine::OpenContentFonts(resources);
    ASSERT_TRUE(font);
    LanguageManager& languages = LanguageManager::Of(runtime);
    languages.Init();
    for (const std::string& code : languages.loadedLanguages) {
        // Shape takes just a line and a size, so language and direction have to be set on the font
        // before the texts of that language are shaped.
        font->SetTextLanguage(code, IsRightToLeft(code) ? engine::TextDirection::RightToLeft
                                                        : engine::TextDirection::LeftToRight);
        for (const auto& [key, texts] : languages.dictionary()) {
            const std::u32string text = engine::DecodeUtf8(languages.GetWord(code, key));
            std::u32string line;
            // Runs one index past the last character so that the final line is shaped too. For
            // "ab\ncd", five characters long, lines are shaped at i = 2 and at i = 5.
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != U'\n') {
                    line += text[i];
                    continue;
                }
                for (const engine::PlacedGlyph& g : font->Shape(line, 32).glyphs)
                    EXPECT_FALSE(g.glyph.missing)
                        << code << " " << key << ": U+" << std::hex << unsigned(g.glyph.codepoint);
                line.clear();
            }
        }
    }
}

TEST_F(ShippedDictionary, EveryKeyHasATextInEveryColumn) {
    LanguageManager::Of(runtime).Init();
    const std::size_t columns = LanguageManager::Of(runtime).loadedLanguages.size();
    for (const auto& [key, texts] : LanguageManager::Of(runtime).dictionary()) {
        // An assert, because the loop below indexes texts by column and a short row would be read
        // past its end.
        ASSERT_EQ(texts.size(), columns) << key;
        for (std::size_t i = 0; i < columns; ++i)
            EXPECT_FALSE(texts[i].empty())
                << key << " in " << LanguageManager::Of(runtime).loadedLanguages[i];
    }
}

TEST_F(ShippedDictionary, HoldsThePackNamesAndDigits) {
    LanguageManager::Of(runtime).Init();
    const char* packs[] = {"amigos",    "aniversario", "arcoiris", "comidinhas", "diadia", "flores",
                           "ginastica", "natal",       "princesa", "verao",      "viagem"};
    for (const char* pack : packs)
        EXPECT_TRUE(LanguageManager::Of(runtime).dictionary().contains(pack)) << pack;
    // Digits are looked up as keys of one character, "0" to "9".
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_TRUE(LanguageManager::Of(runtime).dictionary().contains(std::string(1, d))) << d;
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("en", "natal"), "Christmas");
}

}  // namespace
