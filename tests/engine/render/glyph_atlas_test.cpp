/*
 * Fills glyph atlases with bitmaps of one repeated value and reads the slots back, to check that
 * pixels survive as the texture grows up to its largest side. Past that side the atlas forgets its
 * glyphs and starts again, while a bitmap that could not fit even then is refused.
 */
#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A w x h bitmap whose every pixel holds `value`.
std::vector<std::uint8_t> Filled(int w, int h, std::uint8_t value) {
    return std::vector<std::uint8_t>(std::size_t(w) * h, value);
}

// Whether the atlas holds `value` in every pixel of the slot (and white colour).
bool Holds(const GlyphAtlas& atlas, const GlyphAtlas::Slot& s, std::uint8_t value) {
    const Texture& t = *atlas.texture();
    for (int y = s.y; y < s.y + s.h; ++y)
        for (int x = s.x; x < s.x + s.w; ++x) {
            const Color32 p = t.GetPixel(x, y);
            if (p.a != value || p.r != 255) return false;
        }
    return true;
}

TEST(GlyphAtlasTest, GrowsTallerThenWiderKeepingEveryGlyphWhereItsSlotSays) {
    GlyphAtlas atlas(64, 32, 256);
    std::vector<std::pair<std::uint64_t, std::uint8_t>> added;
    for (std::uint64_t key = 1; key <= 40; ++key) {
        // The values run from 6 to 240, all different and within a byte, so a glyph found in
        // another's slot fails the check.
        const auto value = std::uint8_t(key * 6);
        // Forty of these need 14400 pixels: more than the 2048 at the start, so the atlas must
        // grow, but well under 256 x 256.
        ASSERT_TRUE(atlas.Add(key, 20, 18, Filled(20, 18, value).data())) << key;
        added.emplace_back(key, value);
    }
    EXPECT_GT(atlas.texture()->width(), 64);
    EXPECT_GT(atlas.texture()->height(), 32);
    EXPECT_GT(atlas.generation(), 0);
    EXPECT_EQ(atlas.timesStartedAfresh(), 0);
    // Slots are looked up only now, after all the growth, so they must match the final texture.
    for (const auto& [key, value] : added) {
        const GlyphAtlas::Slot* slot = atlas.Find(key);
        ASSERT_NE(slot, nullptr) << key;
        EXPECT_TRUE(Holds(atlas, *slot, value)) << key;
    }
}

TEST(GlyphAtlasTest, AGlyphWiderThanTheAtlasWidensIt) {
    GlyphAtlas atlas(32, 32, 512);
    const auto slot = atlas.Add(7, 300, 40, Filled(300, 40, 99).data());
    ASSERT_TRUE(slot);
    EXPECT_GE(atlas.texture()->width(), 301);
    EXPECT_TRUE(Holds(atlas, *slot, 99));
}

TEST(GlyphAtlasTest, AFullAtlasAtTheLargestSideStartsAfreshRatherThanDropAGlyph) {
    GlyphAtlas atlas(64, 64, 128);
    const int before = atlas.generation();
    std::uint64_t key = 1;
    // At most 16 of these fit in 128 x 128, four across and four down, so the 17th starts afresh
    // at the latest.
    for (; atlas.timesStartedAfresh() == 0; ++key)
        ASSERT_TRUE(atlas.Add(key, 30, 30, Filled(30, 30, 200).data())) << key;
    // The loop steps key once more after the Add that started afresh.
    const std::uint64_t last = key - 1;
    EXPECT_EQ(atlas.texture()->width(), 128);
    EXPECT_EQ(atlas.texture()->height(), 128);
    EXPECT_GT(atlas.generation(), before);
    EXPECT_EQ(atlas.Find(1), nullptr) << "forgotten, to be drawn again";
    ASSERT_NE(atlas.Find(last), nullptr);
    EXPECT_TRUE(Holds(atlas, *atlas.Find(last), 200));
}

TEST(GlyphAtlasTest, OnlyABitmapLargerThanTheLargestTextureIsRefused) {
    GlyphAtlas atlas(64, 64, 128);
    atlas.Add(1, 10, 10, Filled(10, 10, 1).data());
    // As wide as the largest side is already too wide, because a glyph needs a spare pixel.
    EXPECT_FALSE(atlas.Add(2, 128, 10, Filled(128, 10, 1).data()));
    EXPECT_FALSE(atlas.Add(3, 10, 0, nullptr));
    EXPECT_NE(atlas.Find(1), nullptr) << "a refusal forgets nothing";
    atlas.SetLargestSide(1024);
    EXPECT_TRUE(atlas.Add(2, 128, 10, Filled(128, 10, 1).data()));
}

}  // namespace
}  // namespace engine
