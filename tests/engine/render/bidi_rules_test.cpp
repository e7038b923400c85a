#include "engine/render/bidi_rules.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LevelCase {
    const char32_t* text;
    TextDirection paragraph;
    std::vector<int> levels;
};

TEST(BidiRules, LettersNumbersAndNeutralsTakeTheirLevels) {
    const auto L = TextDirection::LeftToRight, R = TextDirection::RightToLeft;
    const LevelCase cases[] = {
        {U"ab c", L, {0, 0, 0, 0}},
        {U"שלום", R, {1, 1, 1, 1}},
        // Spaces between two Hebrew words run with them; one before a number takes the
        // paragraph's direction, and the number reads left to right.
        {U"אב גד", R, {1, 1, 1, 1, 1}},
        {U"אב 24", R, {1, 1, 1, 2, 2}},
        // A Hebrew word inside English, and a trailing mark stays with its letter.
        {U"a אב b", L, {0, 0, 1, 1, 0, 0}},
        {U"بِ!", R, {1, 1, 1}},
        {U"ab!", R, {2, 2, 1}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u32string(c.text).size()));
        EXPECT_EQ(ResolveLevels(c.text, c.paragraph), c.levels);
    }
}

TEST(BidiRules, AParagraphRunsTheWayItsFirstLetterDoes) {
    const auto L = TextDirection::LeftToRight, R = TextDirection::RightToLeft;
    EXPECT_EQ(ParagraphDirection(U"Licences", R), L);
    EXPECT_EQ(ParagraphDirection(U"12 שלום", L), R);
    EXPECT_EQ(ParagraphDirection(U"٦ بطاقات", L), R);
    EXPECT_EQ(ParagraphDirection(U"24 ...", R), R) << "no letter: the language's direction";
    EXPECT_EQ(ParagraphDirection(U"", L), L);
}

TEST(BidiRules, RunsAppearInVisualOrder) {
    struct Case {
        std::vector<int> levels;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        // Right to left with a number in it: the number's runs keep their own order.
        {{1, 2, 2, 1}, {3, 1, 2, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VisualOrder(c.levels), c.order);
}

}  // namespace
}  // namespace engine
