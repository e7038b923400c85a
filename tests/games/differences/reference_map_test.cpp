// The pure lookups: red codes to slots, reading the map under a position, the centre search,
// and positions on a picture as fractions and back.
#include "games/differences/reference_map.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/texture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

engine::TexturePtr Map(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, {0, 0, 0, 255});
    return t;
}

TEST(DifferencesMap, RedCodesGiveTheirSlot) {
    struct Case {
        int code;
        std::optional<int> slot;
    };
    const Case cases[] = {{0, std::nullopt}, {99, std::nullopt}, {100, 0}, {119, 0},
                          {120, 1},          {139, 1},           {220, 6}, {240, 7}};
    for (const Case& c : cases) EXPECT_EQ(differences::SlotOfCode(c.code), c.slot) << c.code;
}

TEST(DifferencesMap, PositionsReadTheirPixelWithCornersExact) {
    // Every pixel of a 5 × 4 map carries its own red value: 10 × y + x.
    auto map = Map(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            map->SetPixel(x, y, {static_cast<unsigned char>(10 * y + x), 0, 0, 255});
    struct Case {
        Vec2 at;
        int red;
    };
    const Case cases[] = {
        {{0, 0}, 0},          // bottom-left pixel
        {{1, 1}, 34},         // the exact top-right corner reads the top-right pixel
        {{0.5f, 0.5f}, 12},   // 0.5 × 4 = 2, 0.5 × 3 = 1.5 truncated to 1
        {{0.99f, 0.01f}, 3},  // truncated, never rounded up
        {{1, 0}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(differences::CheckReference(map.get(), c.at), c.red) << c.at.x << "," << c.at.y;
    EXPECT_EQ(differences::CheckReference(nullptr, {0.5f, 0.5f}), 0);
}

TEST(DifferencesMap, CentreIsTheFirstGreenMatchInScanOrder) {
    auto map = Map(10, 8);
    map->SetPixel(3, 6, {0, 119, 0, 255});
    map->SetPixel(7, 5, {0, 119, 0, 255});    // a lower row comes first
    map->SetPixel(1, 2, {119, 100, 0, 255});  // green 100: another code's centre
    const Vec2 at = differences::FindCenterOfColor(map.get(), 119);
    EXPECT_FLOAT_EQ(at.x, 0.7f);
    EXPECT_FLOAT_EQ(at.y, 5.0f / 8.0f);
    const Vec2 other = differences::FindCenterOfColor(map.get(), 100);
    EXPECT_FLOAT_EQ(other.x, 0.1f);
    EXPECT_FLOAT_EQ(other.y, 0.25f);
    // No pixel with that green: the bottom-left corner.
    for (int code : {140, 300, -1}) {
        const Vec2 none = differences::FindCenterOfColor(map.get(), code);
        EXPECT_EQ(none.x, 0);
        EXPECT_EQ(none.y, 0);
    }
}

TEST(DifferencesMap, LocalPointsBecomeFractionsWhateverThePivot) {
    struct Case {
        Vec2 local, size, pivot, relative;
    };
    const Case cases[] = {
        {{0, 0}, {400, 300}, {0.5f, 0.5f}, {0.5f, 0.5f}},  // middle, pivot at the centre
        {{200, 150}, {400, 300}, {0, 0}, {0.5f, 0.5f}},    // middle, pivot bottom-left
        {{200, 150}, {400, 300}, {0.5f, 0.5f}, {1, 1}},    // top-right corner
        {{-100, 0}, {400, 300}, {1, 0}, {0.75f, 0}},       // pivot bottom-right
    };
    for (const Case& c : cases) {
        const auto r = differences::RelativeInRect(c.local, c.size, c.pivot);
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->x, c.relative.x);
        EXPECT_FLOAT_EQ(r->y, c.relative.y);
    }
    EXPECT_FALSE(differences::RelativeInRect({0, 0}, {0, 300}, {0.5f, 0.5f}));
}

TEST(DifferencesMap, FractionsLandOnTurnedPicturesAndClampToIt) {
    // A picture 200 wide and 100 high turned a quarter turn: its bottom edge runs up the y axis.
    const Vec3 corners[4] = {{0, 0, 0}, {-100, 0, 0}, {-100, 200, 0}, {0, 200, 0}};
    const Vec3 p = differences::PointInCorners(corners, {0.25f, 0.5f});
    EXPECT_FLOAT_EQ(p.x, -50);
    EXPECT_FLOAT_EQ(p.y, 50);
    const Vec3 clamped = differences::PointInCorners(corners, {1.5f, -1});
    EXPECT_FLOAT_EQ(clamped.x, 0);
    EXPECT_FLOAT_EQ(clamped.y, 200);
}

}  // namespace
