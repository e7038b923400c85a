/*
 * Checks UTF-8 decoding on its own, then opens the bundled fonts through FreeType and checks glyph
 * metrics, the shared atlas and the shaping of whole words. Coverage is counted by reading the
 * atlas at the rectangle a glyph reports, so a glyph must be fetched again once the atlas has
 * grown or started afresh. Shaping is compared with HarfBuzz called directly on the same font
 * file. The text language is state kept by the font, so it is set before Shape is called.
 */
#include "engine/render/font.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <vector>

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
    // A broken sequence may span several bytes and still give one U+FFFD: the four bytes beyond
    // U+10FFFF yield a single mark. Valid characters after a break survive, as the bracket after
    // the cut-off E2 does. One literal below is split because a b straight after the hex escape
    // would be read as another hex digit.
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
        // Opened anew for each test, so glyphs cached by one test never fill another's atlas.
        font = OpenContentFonts(Resources(PLAYPACKS_CONTENT_DIR));
        ASSERT_TRUE(font) << "the bundled font must open";
    }
    // Pixels of the glyph's atlas rectangle with some coverage.
    int CoveredPixels(const Glyph& g) {
        const auto& atlas = *font->atlas();
        // uvRect is a fraction of the atlas while size is in pixels. Adding 0.5 rounds to the
        // nearest pixel; plain truncation would turn a product of 36.9999 into 36 and shift the
        // rectangle by one.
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
    // A space moves the pen but has no picture, so code that draws glyphs must accept an empty
    // size.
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
        // At least 10 pixels for each character on average: the six letters of the Russian word
        // must measure over 60.
        EXPECT_GT(MeasureLine(*font, chars, 24), 10.0f * chars.size()) << text;
    }
}

TEST_F(FreeTypeFontTest, MissingGlyphsAreFlaggedAndCachedGlyphsReused) {
    const Glyph missing = font->GetGlyph(U'\u1200', 24);  // Ethiopic: in none of the fonts
    EXPECT_TRUE(missing.missing);
    // The second request must give the same rectangle and leave the atlas bytes as they are: a
    // missing glyph is cached too, not drawn again each time.
    const auto atlasBefore = font->atlas()->GetRawTextureData();
    const Glyph again = font->GetGlyph(U'\u1200', 24);
    EXPECT_EQ(again.uvRect, missing.uvRect);
    EXPECT_EQ(font->atlas()->GetRawTextureData(), atlasBefore);
}

TEST_F(FreeTypeFontTest, AtlasGrowsKeepingEarlierGlyphs) {
    const Glyph first = font->GetGlyph(U'W', 40);
    const int covered = CoveredPixels(first);
    const int generation = font->atlasGeneration();
    // Each size adds 26 new glyphs, because a glyph is cached by character and size. The
    // generation is looked at between sizes, and the bound of 200 ends the loop if the atlas never
    // grows, leaving the assertion below to report it.
    for (int size = 60; size < 200 && font->atlasGeneration() == generation; size += 4)
        for (char32_t c = U'A'; c <= U'Z'; ++c) font->GetGlyph(c, size);
    ASSERT_GT(font->atlasGeneration(), generation);
    // The rectangle in first belongs to the old atlas, so W is fetched again. An equal pixel count
    // shows that its picture came through the growth whole.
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
            // Counted straight after the fetch, before a later glyph can make the atlas start
            // afresh and wipe this one. The bar rises with the size: over 180 covered pixels at
            // 180, over 1000 at 1000.
            EXPECT_GT(CoveredPixels(g), size) << char(c) << " at " << size;
        }
    }
    // Without a restart on the way the checks above would pass without having tried the case this
    // test is for.
    EXPECT_GT(font->glyphAtlas().timesStartedAfresh(), 0);
}

// HarfBuzz's own shaping of a word with a cut font, as glyph indices from left to right.
std::vector<std::uint32_t> HarfBuzzShapes(const std::string& fontFile, std::u32string_view word) {
    const std::string path = std::string(PLAYPACKS_CONTENT_DIR "/fonts/") + fontFile;
    // HarfBuzz returns an empty blob, not null, for a file it cannot open, so a wrong name shows
    // up as differing glyph indices rather than as a crash.
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(word.data()),
                        int(word.size()), 0, int(word.size()));
    // Takes script and direction from the characters themselves, so the caller passes neither.
    // Text running right to left comes out of hb_shape already in left-to-right drawing order.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<std::uint32_t> ids;
    // After shaping, codepoint holds a glyph index in the font, no longer a character. The indices
    // are copied out because info points into the buffer destroyed below.
    for (unsigned i = 0; i < count; ++i) ids.push_back(info[i].codepoint);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return ids;
}

std::vector<std::uint32_t> IdsOf(const ShapedLine& line) {
    std::vector<std::uint32_t> ids;
    for (const PlacedGlyph& g : line.glyphs) ids.push_back(g.glyph.id);
    return ids;
}

TEST_F(FreeTypeFontTest, EachScriptIsShapedAsHarfBuzzShapesIt) {
    struct Case {
        const char* language;
        const char* font;
        std::u32string word;
        TextDirection direction;
    };
    const auto L = TextDirection::LeftToRight, R = TextDirection::RightToLeft;
    // Glyph indices mean something only within one font file, so font must name the file that
    // Shape picks for the word in that language.
    const Case cases[] = {
        {"ar", "arabic.ttf", U"أصدقاء", R},   {"he", "hebrew.ttf", U"חברים", R},
        {"hi", "devanagari.ttf", U"दोस्त", L}, {"bn", "bengali.ttf", U"বন্ধুরা", L},
        {"th", "thai.ttf", U"เพื่อน", L},       {"zh_CN", "cjk_sc.otf", U"朋友", L},
        {"ja", "cjk_jp.otf", U"ともだち", L}, {"ko", "cjk_kr.otf", U"친구들", L},
        {"el", "greek.ttf", U"Φίλοι", L},     {"uk", "latin.ttf", U"Друзі", L},
        {"vi", "latin.ttf", U"Bạn bè", L},
    };
    for (const Case& c : cases) {
        font->SetTextLanguage(c.language, c.direction);
        const ShapedLine shaped = font->Shape(c.word, 40);
        EXPECT_EQ(IdsOf(shaped), HarfBuzzShapes(c.font, c.word)) << c.language;
        for (const PlacedGlyph& g : shaped.glyphs) EXPECT_FALSE(g.glyph.missing) << c.language;
        EXPECT_GT(shaped.width, 20.0f) << c.language;
    }
}

TEST_F(FreeTypeFontTest, ArabicLettersJoinAndDevanagariCombines) {
    struct Case {
        const char* language;
        std::u32string word;
        TextDirection direction;
    };
    const Case cases[] = {
        {"ar", U"ثلاثة", TextDirection::RightToLeft},  // joined forms, not the isolated ones
        {"hi", U"दोस्त", TextDirection::LeftToRight},   // the conjunct स्त is one glyph
    };
    for (const Case& c : cases) {
        font->SetTextLanguage(c.language, c.direction);
        // Each character is shaped on its own line, where it has no neighbours to join or combine
        // with, and its first glyph is kept in reading order.
        std::vector<std::uint32_t> alone;
        for (char32_t ch : c.word)
            alone.push_back(font->Shape(std::u32string(1, ch), 40).glyphs[0].glyph.id);
        std::vector<std::uint32_t> joined = IdsOf(font->Shape(c.word, 40));
        // Shaped glyphs run from left to right, so Arabic is turned round into reading order
        // first. Otherwise the lists would differ by order alone and prove nothing about joining.
        if (c.direction == TextDirection::RightToLeft) std::reverse(joined.begin(), joined.end());
        EXPECT_NE(joined, alone) << c.language;
    }
    font->SetTextLanguage("ar", TextDirection::RightToLeft);
    // Right to left: what comes first is drawn rightmost, and a number keeps its own order.
    const ShapedLine line = font->Shape(U"١٢ بطاقة", 40);
    ASSERT_GE(line.glyphs.size(), 4u);
    EXPECT_EQ(line.glyphs.back().first, 1u) << "the number on the right, ٢ after ١";
    EXPECT_EQ(line.glyphs[line.glyphs.size() - 2].first, 0u);
    EXPECT_GT(line.glyphs.front().first, 2u) << "the word's last letter on the left";
}

}  // namespace
}  // namespace engine
