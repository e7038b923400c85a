#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// With the fixed font every glyph advances half its pixel size.
struct BreakCase {
    const char* text;
    float maxWidth;  // pixels, at 20 px: 10 pixels per glyph
    std::vector<std::u32string> lines;
};

TEST(BreakLines, BreaksAtSpacesThenInsideWordsAndAtNewlines) {
    FixedFont font;
    const BreakCase cases[] = {
        {"aaaa bbbb cccc", 0, {U"aaaa bbbb cccc"}},
        {"aaaa bbbb cccc", 95, {U"aaaa bbbb", U"cccc"}},
        {"aaaa bbbb cccc", 45, {U"aaaa", U"bbbb", U"cccc"}},
        {"abcdefghij", 45, {U"abcd", U"efgh", U"ij"}},
        {"ab\n\ncd", 0, {U"ab", U"", U"cd"}},
        {"x", 1, {U"x"}},                    // a line keeps at least one glyph
        {"abc-def", 55, {U"abc-", U"def"}},  // after a hyphen rather than inside the word
        {"ab-cd ef", 45, {U"ab-", U"cd", U"ef"}},
        {"ab - cd", 45, {U"ab -", U"cd"}},              // a lone dash is no break
        {"ab/cdef/gh", 55, {U"ab/", U"cdef/", U"gh"}},  // a path breaks after its separators
        // Chinese and Japanese break between characters, never before a closing mark.
        {"日本語です", 25, {U"日本", U"語で", U"す"}},
        {"ああ。", 25, {U"あ", U"あ。"}},
        // Korean keeps words whole; Thai breaks at the zero-width spaces between its words.
        {"한국어 단어", 35, {U"한국어", U"단어"}},
        {"ab\u200Bcd", 35, {U"ab", U"cd"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreakLines(font, DecodeUtf8(c.text), 20, c.maxWidth), c.lines);
    }
}

struct AlignCase {
    TextAnchor alignment;
    Vec2 bottomLeft, topRight;  // of the first glyph
};

class TextTest : public UITest {
  protected:
    UIText& Text(const char* s, Vec2 size) {
        auto& t = Centered(*rootObject, {0, 0}, size, "text").object().AddBehaviour<UIText>();
        t.SetText(s);
        t.SetFontSize(64);  // 24 px on a 768 px high screen; 32 units per glyph
        return t;
    }
};

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    UIText& t = Text("ab", {400, 200});
    // Rect (-200, -100) to (200, 100); glyphs 32 × 64 with their top 0.8 line above the baseline.
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, {-200, 36}, {-168, 100}},
        {TextAnchor::MiddleCenter, {-32, -32}, {0, 32}},
        {TextAnchor::LowerRight, {136, -100}, {168, -36}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        t.SetAlignment(c.alignment);
        const UIMesh& m = t.mesh();
        ASSERT_EQ(m.size(), 12u);
        ExpectNear(m[0].position.xy(), c.bottomLeft);
        ExpectNear(m[2].position.xy(), c.topRight);
    }
}

TEST_F(TextTest, WrappingInTheRectWidthAddsLines) {
    UIText& t = Text("aaaa bbbb cccc", {300, 400});
    EXPECT_EQ(t.lineCount(), 2);
    EXPECT_EQ(t.mesh().size(), 12u * 6);  // spaces draw nothing
    const float secondLineTop = t.mesh()[8 * 6 + 2].position.y;
    EXPECT_NEAR(t.mesh()[2].position.y - secondLineTop, 64, 1e-3f);  // one line height down
    t.SetWrap(false);
    EXPECT_EQ(t.lineCount(), 1);
}

TEST_F(TextTest, AOneLineTitleShrinksToItsRectDownToItsMinimum) {
    UIText& t = Text("abcdefghij", {160, 200});  // 320 units wide at its size
    t.SetWrap(false);
    const auto width = [&] { return t.mesh()[9 * 6 + 2].position.x - t.mesh()[0].position.x; };
    EXPECT_NEAR(width(), 320, 1e-3f);  // no minimum: it overflows
    t.SetMinFontSize(16);
    EXPECT_NEAR(width(), 160, 2);
    EXPECT_EQ(t.lineCount(), 1);
    t.SetMinFontSize(48);  // cannot shrink enough: breaks at the minimum, inside its rect
    EXPECT_EQ(t.lineCount(), 2);
    for (const UIVertex& v : t.mesh()) EXPECT_LE(std::fabs(v.position.x), 80 + 1e-3f);
    const int builds = t.rebuildCount();
    t.mesh();
    EXPECT_EQ(t.rebuildCount(), builds);  // the shrunk size is not mistaken for a change
    t.SetText("ab");                      // fits: back to full size
    EXPECT_NEAR(t.mesh()[6 + 2].position.x - t.mesh()[0].position.x, 64, 1e-3f);
}

TEST_F(TextTest, ATextThatDoesNotFitBreaksOntoTwoLinesBetweenWordsBeforeItShrinks) {
    const struct {
        const char* what;
        const char* text;
        Vec2 rect;
        bool wrap;
        int lines;
        float size;
    } cases[] = {
        // 288 units on one line; two lines of four letters fit at full size.
        {"two lines at full size", "abcd efgh", {160, 200}, false, 2, 64},
        // Two lines fit the height only a little smaller: still larger than one shrunk line.
        {"two lines, a little smaller", "abcd efgh", {160, 100}, false, 2, 48.1f},
        // No space to break at: one line, shrunk to the width.
        {"one word shrinks", "abcdefghij", {160, 200}, false, 1, 32},
        // Fits on one line: unchanged.
        {"fits", "ab cd", {400, 200}, false, 1, 64},
        // Wrapped text running past the height shrinks until its lines fit.
        {"wrapped, too tall", "aaaa bbbb cccc dddd", {300, 100}, true, 2, 48.1f},
        {"wrapped, fits", "aaaa bbbb", {300, 100}, true, 1, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UIText& t = Text(c.text, c.rect);
        t.SetWrap(c.wrap);
        t.SetMinFontSize(16);
        EXPECT_EQ(t.lineCount(), c.lines);
        EXPECT_NEAR(t.shownFontSize(), c.size, 0.5f);
        for (const UIVertex& v : t.mesh()) {
            EXPECT_LE(std::fabs(v.position.x), c.rect.x / 2 + 1e-3f);
            EXPECT_LE(std::fabs(v.position.y), c.rect.y / 2 + 0.3f * c.size);
        }
    }
}

TEST_F(TextTest, Utf8DecodesToOneGlyphPerCharacter) {
    UIText& t = Text("\xC3\xA9t\xC3\xA9", {400, 200});  // "été"
    EXPECT_EQ(t.mesh().size(), 18u);
    ExpectNear(t.mesh()[12].position.xy() - t.mesh()[0].position.xy(), {64, 0});
}

TEST_F(TextTest, RebuildsForTheScreenPixelSizeButNotPerFrame) {
    UIText& t = Text("hello", {400, 200});
    t.mesh();
    t.mesh();
    EXPECT_EQ(t.rebuildCount(), 1);
    font.glyphRequests = 0;
    camera.SetScreenSize(2048, 1536);  // glyphs now rasterised at 48 px
    t.mesh();
    EXPECT_EQ(t.rebuildCount(), 2);
    EXPECT_GT(font.glyphRequests, 0);
    ExpectNear(t.mesh()[2].position.xy() - t.mesh()[0].position.xy(),
               {32, 64});  // same layout size
    font.generation = 1;   // the atlas grew: old uv rects are stale
    t.mesh();
    EXPECT_EQ(t.rebuildCount(), 3);
}

// A runaway text (a damaged dictionary cell of megabytes) is cut once, logged once, and its
// mesh stays bounded; the cut never splits a character.
TEST_F(TextTest, TextsLongerThanTheLimitAreCutWithOneLogLine) {
    LogCapture log;
    const std::string huge = "\xC3\xA9" + std::string(10 * 1024 * 1024, 'a');
    UIText& t = Text("", {400, 200});
    t.SetText(huge);
    t.SetText(huge);  // set again each frame: no further line
    EXPECT_EQ(DecodeUtf8(t.text()).size(), kMaxTextCharacters);
    EXPECT_EQ(t.text().size(), kMaxTextCharacters + 1);  // "é" is two bytes
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only its first 4096 characters are shown"));
    EXPECT_LE(t.mesh().size(), 6 * kMaxTextCharacters);  // two triangles a glyph

    auto& mesh = rootObject->CreateChild("label").AddBehaviour<TextMesh>();
    mesh.SetText(huge);
    EXPECT_EQ(DecodeUtf8(mesh.text()).size(), kMaxTextCharacters);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    std::string exact(kMaxTextCharacters, 'b');
    mesh.SetText(exact);
    EXPECT_EQ(mesh.text(), exact);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(UITest, TextMeshSitsAtItsObjectWithoutARect) {
    SceneObject& o = runtime.scenes().activeScene().CreateRoot("label");
    o.SetLocalPosition({100, 100, 5});
    auto& t = o.AddBehaviour<TextMesh>();
    t.SetText("ab");
    t.SetFontSize(64);
    // Middle-centre alignment: the block of two glyphs (64 × 64) centred on the origin.
    ExpectNear(t.mesh()[0].position.xy(), {-32, -32});
    DrawList list;
    CollectFrame(runtime, list);
    ASSERT_EQ(list.items().size(), 1u);
    ExpectNear(list.vertices()[0].position, {68, 68, 5});
    EXPECT_EQ(list.items()[0].texture, font.atlas());
}

}  // namespace
}  // namespace engine::test
