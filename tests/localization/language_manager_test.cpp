/*
 * Runs LanguageManager against small CSV dictionaries, from choosing the start language through
 * word lookup to telling listeners of a change. The usual path is the fixture's Load, which writes
 * the dictionary, sets the device language and then calls Init, so both are in place before the
 * manager reads them. Tests about an absent file or service call Init, GetWord or
 * RegisterLangChangeEvent directly, since each of these can set off the load. A log capture has to
 * be opened before the step whose messages it checks. The closing tests cover the locale, header
 * and writing-direction tables without a runtime.
 */
#include "localization/language_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/device_language.h"
#include "localization/dictionary_table.h"
#include "localization_fixture.h"

namespace {

using engine::LogLevel;

// One start-up choice: the dictionary's header row and the device's language name go in, the
// language code and its column come out. The index counts language columns from 0, leaving out the
// "keys" column, so "en" in "keys,pt,es,en" is 2.
struct ChoiceCase {
    const char* name;
    std::string header;
    std::string deviceLanguage;
    std::string language;
    int index;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class StartLanguage : public LocalizationTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(StartLanguage, FollowsTheDeviceOrTakesTheThirdColumn) {
    const ChoiceCase& c = GetParam();
    // The word row has three words whatever the header holds. Under the five-language header it is
    // two cells short, which brings a warning but does not stop the load, so the choice can still
    // be checked.
    Load(c.header + "\nplay,1,2,3\n", c.deviceLanguage);
    EXPECT_TRUE(LanguageManager::Of(runtime).ready());
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), c.language);
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), c.index);
}

// A device language with a column of its own gets that column: Spanish gives index 1. Otherwise
// the third column is taken, so German gives "en" in "pt,es,en", and English gives "fr" in
// "pt,es,fr". The case names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Device, StartLanguage,
    ::testing::Values(
        ChoiceCase{"GermanGetsThirdColumn", "keys,pt,es,en", "German", "en", 2},
        ChoiceCase{"SpanishGetsSpanish", "keys,pt,es,en", "Spanish", "es", 1},
        ChoiceCase{"PortugueseGetsPortuguese", "keys,pt,es,en", "Portuguese", "pt", 0},
        ChoiceCase{"UndeterminedIsEnglish", "keys,pt,es,en", "undetermined", "en", 2},
        ChoiceCase{"ThirdColumnWhateverItHolds", "keys,pt,es,fr", "English", "fr", 2},
        ChoiceCase{"RegionalHeaderCounts", "keys,pt-BR,es-ES,en-US", "Spanish", "es", 1},
        ChoiceCase{"TwoChineseColumnsStayApart", "keys,pt,es,en,zh_CN,zh_TW",
                   "Chinese (traditional)", "zh_TW", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A language name the manager does not know is noted at info level, not as a warning, and loading
// goes on to English.
TEST_F(LocalizationTest, UnknownDeviceLanguageLogsDefaultAndUsesEnglish) {
    engine::LogCapture log;
    Load(kPtEsEn, "Klingon");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "default lang"));
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "en");
}

TEST_F(LocalizationTest, WithoutDeviceServiceTheLanguageIsUndetermined) {
    // Lending null takes away the device the fixture lent in its constructor. Load would set the
    // language on a device the manager can no longer see, so the file is written and Init called
    // by hand.
    runtime.app().Lend<engine::Device>(nullptr);
    WriteDictionary(kPtEsEn);
    LanguageManager::Of(runtime).Init();
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "en");
}

// With two languages there is no third column to take, and English is neither of them, so the
// choice drops to index 0 and a warning says why.
TEST_F(LocalizationTest, FewerThanThreeLanguagesFallBackToTheFirst) {
    engine::LogCapture log;
    Load("keys,pt,de\nplay,Jogar,Spielen\n", "English");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "pt");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fewer than three languages"));
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("play"), "Jogar");
}

// A header with nothing beside "keys" still counts as a loaded dictionary: the manager is ready,
// but the language index is -1. The gap in "[ missing]" is where the language code would stand, as
// in "[DE missing]".
TEST_F(LocalizationTest, NoLanguageColumnGivesPlaceholders) {
    engine::LogCapture log;
    Load("keys\nplay\n");
    EXPECT_TRUE(LanguageManager::Of(runtime).ready());
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), -1);
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("play"), "[ missing]");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no language columns"));
}

TEST_F(LocalizationTest, TablesFollowTheFileRules) {
    // The header stands below a word, comment rows are skipped, the first duplicate wins.
    Load(
        "play,Jogar,Play\n"
        "//note,x,y\n"
        ",orphan,row\n"
        "keys,pt-BR,en\n"
        "play,Brincar,Again\n"
        " hi ,Oi,Hi\n");
    // The header's "pt-BR" is listed by its short code, because no other column is Portuguese.
    EXPECT_EQ(LanguageManager::Of(runtime).loadedLanguages, (std::vector<std::string>{"pt", "en"}));
    // "play" stands both above and below the header. The upper row comes first in the file, so its
    // "Jogar" is kept and "Brincar" dropped.
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("pt", "play"), "Jogar");
    // The header row is stored like a word row under the key "keys", with its cells as written, so
    // the region is still there.
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(0, "keys"), "pt-BR");
    EXPECT_FALSE(LanguageManager::Of(runtime).dictionary().contains("//note"));
    EXPECT_FALSE(LanguageManager::Of(runtime).dictionary().contains(""));
    // Keys are kept untrimmed, so the trimmed lookup does not find this one.
    EXPECT_TRUE(LanguageManager::Of(runtime).dictionary().contains(" hi "));
    // The three rows left are "play", "keys" and " hi ". The comment row, the row with an empty
    // key and the second "play" are not stored.
    EXPECT_EQ(LanguageManager::Of(runtime).dictionary().size(), 3u);
}

// Every call made without a dictionary tries the load again, so the error has to be remembered or
// a label that asks often would flood the log. Two Inits and fifty lookups must leave one error
// and one warning.
TEST_F(LocalizationTest, MissingFileIsNamedOnceARunAndLoadsOnceItIsThere) {
    engine::LogCapture log;
    LanguageManager::Of(runtime).Init();
    LanguageManager::Of(runtime).Init();
    for (int i = 0; i < 50; ++i) LanguageManager::Of(runtime).GetWord("play");
    const std::string error =
        "LanguageManager: Couldn't find dictionary file at \"Resources/strings\".";
    int errors = 0;
    for (const auto& line : log.lines())
        errors += line.level == LogLevel::Error && line.text == error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the missing language is named once too";
    EXPECT_FALSE(LanguageManager::Of(runtime).ready());
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("play"), "[ missing]");

    // No Init follows the write: the next GetWord finds the manager not ready, loads the file
    // itself and answers from it.
    WriteDictionary(kPtEsEn);
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("play"), "Play");
    EXPECT_TRUE(LanguageManager::Of(runtime).ready());
}

TEST_F(LocalizationTest, MissingResourcesServiceIsAMissingFile) {
    // With no resource service to ask, the manager must take the same path as for an absent file:
    // log the error and stay not ready.
    runtime.app().Lend<engine::Resources>(nullptr);
    engine::LogCapture log;
    LanguageManager::Of(runtime).Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find dictionary file"));
    EXPECT_FALSE(LanguageManager::Of(runtime).ready());
}

TEST_F(LocalizationTest, NoHeaderRowLogsTheFormatError) {
    engine::LogCapture log;
    // The first cell is "key", not "keys", so no row qualifies as the header and no languages are
    // listed.
    Load("key,pt,es,en\nplay,Jogar,Jugar,Play\n");
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "LanguageManager: invalid CSV format. Couldn't find \"keys\" column."));
    EXPECT_FALSE(LanguageManager::Of(runtime).ready());
    EXPECT_TRUE(LanguageManager::Of(runtime).loadedLanguages.empty());
}

TEST_F(LocalizationTest, UnequalLinesWarnWithTheFirstBadLineAndStillLoad) {
    engine::LogCapture log;
    Load(
        "keys,pt,es,en\n"
        "note,\"two\nlines\",b,c\n"
        "play,Jogar,Jugar\n"
        "hello,1\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LanguageManager: dictionary line 4 has 3 cells instead of 4"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(LanguageManager::Of(runtime).ready());
}

// Damaged dictionaries are loud: each fault named once, and the lines after it still read.
TEST_F(LocalizationTest, AnUnclosedQuoteNamesItsLineAndTheNextLinesStillLoad) {
    engine::LogCapture log;
    Load(
        "keys,pt,es,en\n"
        "note,\"two\nlines\",b,c\n"  // a quoted line break is fine
        "play,Jogar,Jugar,\"Play\n"
        "hello,Olá,Hola,Hello\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LanguageManager: dictionary line 4 opens a quote that is never "
                             "closed"));
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("play"), "Play");
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("hello"), "Hello");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LocalizationTest, InvalidUtf8IsReportedOncePerKeyWithItsLanguages) {
    engine::LogCapture log;
    // The bytes FF and FE cannot occur in UTF-8, and C3 needs a continuation byte but meets a
    // comma, so "play" is bad in pt and es and gets one warning for both. EF BF BD is the proper
    // encoding of U+FFFD, so "hello" is valid and must not be reported.
    Load(
        "keys,pt,es,en\n"
        "play,Jog\xff\xfer,Jug\xc3,Play\n"
        "hello,Olá,Hola,Hello \xEF\xBF\xBD\n");  // a replacement character written as such
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "the text of \"play\" is not valid UTF-8 in pt, es;"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LocalizationTest, EqualLinesDoNotWarn) {
    engine::LogCapture log;
    // The two empty lines at the end have fewer cells than the header but must not count as
    // unequal lines.
    Load(std::string(kPtEsEn) + "\n\n", "German");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// One lookup by language code: the key as a caller would write it, and the exact text expected
// back, placeholder included.
struct WordCase {
    const char* name;
    std::string language;
    std::string key;
    std::string word;
};
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class WordByCode : public LocalizationTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordByCode, GivesTheWordOrItsPlaceholder) {
    // The "blank" row has an empty cell for es and a quoted empty one for en. Both must give empty
    // text, neither a placeholder nor the Portuguese word.
    Load(std::string(kPtEsEn) + "blank,Vazio,,\"\"\n");
    // Opened after the load, so that the count below covers the lookup alone.
    engine::LogCapture log;
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(GetParam().language, GetParam().key),
              GetParam().word);
    // Missing words are never logged.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A key is split at "<&>", each piece is trimmed, a piece in double quotes is taken as literal
// text and the others are looked up. So "\"Hi \"<&>play" becomes "Hi " plus "Play", and the empty
// middle piece of " play <&><&> hello " adds nothing. A fully empty key gives empty text, while
// one of spaces is trimmed and then reported missing. A single quote mark opens no literal and is
// looked up as a key.
INSTANTIATE_TEST_SUITE_P(
    Lookup, WordByCode,
    ::testing::Values(
        WordCase{"Found", "pt", "play", "Jogar"},
        WordCase{"SurroundingSpacesTrimmed", "es", "  play\t", "Jugar"},
        WordCase{"EmptyKeyIsEmpty", "pt", "", ""},
        WordCase{"SpacesOnlyKeyIsMissing", "en", "   ", "[EN key \"\" missing]"},
        WordCase{"MissingKeyPlaceholder", "pt", "absent", "[PT key \"absent\" missing]"},
        WordCase{"PlaceholderHasTrimmedKey", "pt", " absent ", "[PT key \"absent\" missing]"},
        WordCase{"EmptyCellHasNoFallback", "es", "blank", ""},
        WordCase{"QuotedEmptyCell", "en", "blank", ""},
        WordCase{"LiteralThenWord", "en", "\"Hi \"<&>play", "Hi Play"},
        WordCase{"LiteralThenMissingWord", "pt", "\"Oi \"<&>absent",
                 "Oi [PT key \"absent\" missing]"},
        WordCase{"PiecesTrimmedEmptyPiecesKept", "es", " play <&><&> hello ", "JugarHola"},
        WordCase{"LiteralKeepsInnerSpaces", "en", "play<&>\" - \"<&>hello", "Play - Hello"},
        WordCase{"LoneQuoteIsLookedUp", "en", "\"<&>play", "[EN key \"\"\" missing]Play"}),
    [](const auto& info) { return std::string(info.param.name); });

// The placeholder shows the code in capitals, while the warning keeps it as the caller passed it.
TEST_F(LocalizationTest, MissingLanguageWarnsAndGivesItsPlaceholder) {
    Load(kPtEsEn);
    engine::LogCapture log;
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("de", "play"), "[DE missing]");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LanguageManager: tried to access de language but it is missing."));
    // Literals are not looked up, so only the word piece reports the language.
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("de", "\"x\"<&>play"), "x[DE missing]");
}

TEST_F(LocalizationTest, WordByIndex) {
    Load(kPtEsEn);
    engine::LogCapture log;
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(1, "hello"), "Hola");
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(1, "absent"),
              "[lang. index 1 key \"absent\" missing]");
    // Checked before the bad indexes below: a missing key is silent, but a missing column warns.
    // With three languages, 3 is the first index past the end.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(3, "play"), "[lang. index 3 missing]");
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord(-1, "play"), "[lang. index -1 missing]");
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "LanguageManager: tried to access index 3 language but it is missing."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "LanguageManager: tried to access index -1 language but it is missing."));
}

// Lookups without a language use the one current at the time of the call, so the same key changes
// its word after SetLanguage.
TEST_F(LocalizationTest, WordInCurrentLanguage) {
    Load(kPtEsEn, "Spanish");
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("hello"), "Hola");
    LanguageManager::Of(runtime).SetLanguage("pt");
    EXPECT_EQ(LanguageManager::Of(runtime).GetWord("hello"), "Olá");
}

TEST_F(LocalizationTest, SetLanguageByCodeFallsBackToEnglishAndNotifies) {
    Load(kPtEsEn, "Spanish");
    int runs = 0;
    // Add only lists the listener, unlike RegisterLangChangeEvent, which also runs it, so the
    // count starts from 0.
    LanguageManager::Of(runtime).onLanguageChange.Add([&] { ++runs; });

    LanguageManager::Of(runtime).SetLanguage("fr");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "en");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), 2);
    EXPECT_EQ(runs, 1);

    LanguageManager::Of(runtime).SetLanguage("en");
    EXPECT_EQ(runs, 2) << "listeners run even when the language did not change";
}

// The fallback to English does not check for an English column. The code becomes "en" while the
// index is -1, so the two can disagree here.
TEST_F(LocalizationTest, SetLanguageByCodeWithoutEnglishColumn) {
    Load("keys,pt,es,fr\nplay,1,2,3\n");
    LanguageManager::Of(runtime).SetLanguage("de");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "en");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), -1);
}

TEST_F(LocalizationTest, SetLanguageByIndex) {
    Load(kPtEsEn, "German");
    int runs = 0;
    LanguageManager::Of(runtime).onLanguageChange.Add([&] { ++runs; });

    LanguageManager::Of(runtime).SetLanguage(0);
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "pt");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguageIndex(), 0);
    EXPECT_EQ(runs, 1);

    // A bad index is refused: the language stays and listeners are not run. This differs from an
    // unknown code, which switches to English and notifies.
    engine::LogCapture log;
    LanguageManager::Of(runtime).SetLanguage(7);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "LanguageManager: tried to access index 7 language but it is missing."));
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "pt");
    EXPECT_EQ(runs, 1);
}

// Registering runs the new listener at once so that it can show the current words. Earlier
// listeners are left alone, or each new label would refresh those before it.
TEST_F(LocalizationTest, RegisteringRunsOnlyTheNewListenerOnce) {
    Load(kPtEsEn);
    int first = 0, second = 0;
    LanguageManager::Of(runtime).RegisterLangChangeEvent([&] { ++first; });
    EXPECT_EQ(first, 1);
    LanguageManager::Of(runtime).RegisterLangChangeEvent([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(LocalizationTest, RegisteringLoadsAndRunsEarlierListenersWithTheLoad) {
    int early = 0, late = 0;
    {
        // There is no dictionary yet, so registering fails to load and does not run the listener,
        // but it must still keep it for later.
        engine::LogCapture quiet;
        LanguageManager::Of(runtime).RegisterLangChangeEvent([&] { ++early; });
    }
    EXPECT_EQ(early, 0);

    WriteDictionary(kPtEsEn);
    device.language = "Spanish";
    std::string seen;
    // This registration does the load. It must run the earlier listener, and run the new one once,
    // not a second time for the load. The lookup inside shows that the words are ready before
    // listeners are called.
    LanguageManager::Of(runtime).RegisterLangChangeEvent([&] {
        ++late;
        seen = LanguageManager::Of(runtime).GetWord("play");
    });
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(seen, "Jugar");
}

TEST_F(LocalizationTest, UnregisteredListenerNoLongerRuns) {
    Load(kPtEsEn);
    int kept = 0, removed = 0;
    LanguageManager::Of(runtime).RegisterLangChangeEvent([&] { ++kept; });
    // The id is the handle needed to take this listener off again.
    const engine::CallbackId id =
        LanguageManager::Of(runtime).RegisterLangChangeEvent([&] { ++removed; });
    LanguageManager::Of(runtime).UnregisterLangChangeEvent(id);
    LanguageManager::Of(runtime).SetLanguage("es");
    // One run on registering and one for the switch to "es". The removed listener has just the
    // first.
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(removed, 1);
}

// Joins two tables: a locale is turned into a language name, and the name into a dictionary code.
// A name the second table lacks makes at() throw, which fails the test.
TEST(DeviceLanguages, EveryWayADeviceNamesALanguageReachesItsColumn) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // Chinese is split by script or region, with plain "zh" read as simplified and Hong Kong as
    // traditional. "iw" and "in" are the old codes for Hebrew and Indonesian, and "no" and "nn"
    // both lead to the "nb" column.
    const Case cases[] = {
        {"zh_Hans", "zh_CN"}, {"zh_CN", "zh_CN"}, {"zh-SG", "zh_CN"}, {"zh", "zh_CN"},
        {"zh_Hant", "zh_TW"}, {"zh_TW", "zh_TW"}, {"zh-HK", "zh_TW"}, {"iw", "he"},
        {"he_IL", "he"},      {"no", "nb"},       {"nn_NO", "nb"},    {"nb", "nb"},
        {"in", "id"},         {"id_ID", "id"},    {"pt_BR", "pt"},    {"C", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageManager::deviceLanguages.at(engine::DeviceLanguageFromLocale(c.locale)),
                  c.code)
            << c.locale;
}

// "pt-BR" shortens to "pt" when it is the only Portuguese column. "zh-CN" and "zh-TW" would both
// shorten to "zh", so they keep their region, with the hyphen turned into an underscore.
TEST(DictionaryColumns, ARegionalHeaderIsItsLanguageUnlessAnotherColumnSharesIt) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"pt-BR", "es", "en-US"}, {"pt", "es", "en"}},
        {{"pt", "es", "en", "zh_CN", "zh_TW"}, {"pt", "es", "en", "zh_CN", "zh_TW"}},
        {{"en", "zh-CN", "zh-TW", "zh"}, {"en", "zh_CN", "zh_TW", "zh"}},
        {{"nb"}, {"nb"}},
    };
    for (const auto& [headers, codes] : cases) EXPECT_EQ(LanguageCodes(headers), codes);
}

// A region does not change the direction, as "he_IL" shows, and an empty code counts as left to
// right.
TEST(DeviceLanguages, ArabicAndHebrewRunRightToLeft) {
    for (const char* code : {"ar", "he", "he_IL"}) EXPECT_TRUE(IsRightToLeft(code)) << code;
    for (const char* code : {"en", "zh_CN", "hi", "th", ""})
        EXPECT_FALSE(IsRightToLeft(code)) << code;
}

}  // namespace
