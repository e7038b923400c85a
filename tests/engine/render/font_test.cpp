#include "engine/render/font.h"

#include <gtest/gtest.h>

#include "engine/platform/freetype_font.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

TEST(Utf8Test, DecodesValidTextAndReplacesEachBrokenSequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two and three bytes", "A\xC3\xA7\xC3\xA3o \xE2\x82\xAC", U"A\u00E7\u00E3o \u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at end", "a\xE2\x82", U"a\uFFFD"},
        {"broken in the middle", "\xE2(b", U"\uFFFD(b"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

class FreeTypeFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = OpenContentFonts(Resources(PLAYPACKS_CONTENT_DIR));
        ASSERT_TRUE(font) << "the bundled font must open";
    }
    // Pixels of the glyph's atlas rectangle with some coverage.
    int CoveredPixels(const Glyph& g) {
        const auto& atlas = *font->atlas();
        const int x0 = int(g.uvRect.x * atlas.width() + 0.5f);
        const int y0 = int(g.uvRect.y * atlas.height() + 0.5f);
        int covered = 0;
        for (int y = y0; y < y0 + int(g.size.y); ++y)
            for (int x = x0; x < x0 + int(g.size.x); ++x) {
                const Color32 p = atlas.GetPixel(x, y);
                if (p.a > 0) ++covered;
                EXPECT_EQ(p.r, 255);  // glyphs are white; coverage lives in alpha
            }
        return covered;
    }
    std::unique_ptr<FreeTypeFont> font;
};

TEST_F(FreeTypeFontTest, GlyphsHaveMetricsAndCoverageInTheAtlas) {
    const Glyph a = font->GetGlyph(U'A', 32);
    EXPECT_FALSE(a.missing);
    EXPECT_GT(a.advance, 10);
    EXPECT_GT(a.size.y, 15);
    EXPECT_LE(a.bearing.y, font->ascent(32) + 1);
    EXPECT_GT(CoveredPixels(a), 50);
    EXPECT_TRUE(font->atlas()->hasDirtyRows());  // new glyphs wait for upload
    EXPECT_GT(font->lineHeight(32), font->lineHeight(16));
    const Glyph space = font->GetGlyph(U' ', 32);
    EXPECT_GT(space.advance, 0);
    EXPECT_EQ(space.size.x, 0);
}

TEST_F(FreeTypeFontTest, PortugueseAndRussianTextHaveEveryGlyph) {
    for (const char* text : {"Ação", "Привет"}) {
        const std::u32string chars = DecodeUtf8(text);
        for (char32_t c : chars) {
            EXPECT_TRUE(font->HasGlyph(c)) << text;
            const Glyph g = font->GetGlyph(c, 24);
            EXPECT_FALSE(g.missing) << text;
            EXPECT_GT(CoveredPixels(g), 10) << text;
        }
        EXPECT_GT(MeasureLine(*font, chars, 24), 10.0f * chars.size()) << text;
    }
}

TEST_F(FreeTypeFontTest, MissingGlyphsAreFlaggedAndCachedGlyphsReused) {
    const Glyph missing = font->GetGlyph(U'\u4E2D', 24);  // Han: not in this font
    EXPECT_TRUE(missing.missing);
    const auto atlasBefore = font->atlas()->GetRawTextureData();
    const Glyph again = font->GetGlyph(U'\u4E2D', 24);
    EXPECT_EQ(again.uvRect, missing.uvRect);
    EXPECT_EQ(font->atlas()->GetRawTextureData(), atlasBefore);
}

TEST_F(FreeTypeFontTest, AtlasGrowsKeepingEarlierGlyphs) {
    const Glyph first = font->GetGlyph(U'W', 40);
    const int covered = CoveredPixels(first);
    const int generation = font->atlasGeneration();
    for (int size = 60; size < 200 && font->atlasGeneration() == generation; size += 4)
        for (char32_t c = U'A'; c <= U'Z'; ++c) font->GetGlyph(c, size);
    ASSERT_GT(font->atlasGeneration(), generation);
    const Glyph moved = font->GetGlyph(U'W', 40);
    EXPECT_EQ(CoveredPixels(moved), covered);
}

TEST_F(FreeTypeFontTest, HugeTitlesDrawEveryGlyphWhateverTheAtlasHeld) {
    // A title at a very large window: glyphs of hundreds of pixels, more of them than the
    // atlas holds at its largest, so it starts afresh on the way; each glyph still draws.
    font->SetLargestAtlasSide(2048);
    const std::u32string title = U"Pick a picture";
    for (int size : {180, 400, 700, 1000}) {
        for (char32_t c : title) {
            const Glyph g = font->GetGlyph(c, size);
            if (c == U' ') continue;
            ASSERT_GT(g.size.x, 0) << size;
            EXPECT_GT(CoveredPixels(g), size) << char(c) << " at " << size;
        }
    }
    EXPECT_GT(font->glyphAtlas().timesStartedAfresh(), 0);
}

}  // namespace
}  // namespace engine
