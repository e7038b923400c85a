/*
 * Checks how pictures are arranged on atlas pages and how a page is then filled. PackAtlas turns
 * sizes into pages and one placement for each picture, in the order given, and ComposeAtlasPage
 * copies the pictures to those placements. The two share the layout, so the images must be passed
 * in the same order as the sizes. Both rely on a border of kAtlasPadding around every picture,
 * which the first test keeps free of neighbours and the second expects to repeat the picture's
 * edge pixels.
 */
#include "engine/render/atlas_packing.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Both rectangles are widened by the padding before they are compared, so two pictures need twice
// the padding between them. Borders that merely touch do not count as overlapping.
bool Overlap(const RectF& a, const RectF& b) {
    // The one-pixel border around each picture belongs to it too.
    const int p = kAtlasPadding;
    return a.x - p < b.xMax() + p && b.x - p < a.xMax() + p && a.y - p < b.yMax() + p &&
           b.y - p < a.yMax() + p;
}

TEST(AtlasPacking, EveryPictureThatFitsGetsItsOwnPlaceOnAPageItFits) {
    struct Case {
        const char* name;
        std::vector<AtlasSize> sizes;
        int maxSide;
        std::size_t pages;
    };
    // With its border a 512 picture takes 514 pixels. Three fit across 2048 and four would need
    // 2056, so a page holds nine and eleven need a second page.
    const Case cases[] = {
        {"one picture", {{256, 256}}, 2048, 1},
        {"a folder of buttons", std::vector<AtlasSize>(18, {256, 256}), 2048, 1},
        {"mixed sizes", {{96, 96}, {256, 128}, {512, 512}, {64, 64}, {256, 256}}, 2048, 1},
        {"more than a page holds", std::vector<AtlasSize>(11, {512, 512}), 2048, 2},
        {"too large for any page, and empty", {{2048, 16}, {0, 0}, {16, 16}}, 2048, 1},
    };
    for (const Case& c : cases) {
        const AtlasLayout layout = PackAtlas(c.sizes, c.maxSide);
        ASSERT_EQ(layout.placements.size(), c.sizes.size()) << c.name;
        EXPECT_EQ(layout.pages.size(), c.pages) << c.name;
        for (const AtlasSize& page : layout.pages) {
            EXPECT_LE(page.width, c.maxSide) << c.name;
            EXPECT_LE(page.height, c.maxSide) << c.name;
        }
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const AtlasPlacement& p = layout.placements[i];
            // The 2 is the border on both sides, so a picture as wide as the page does not fit:
            // 2048 + 2 > 2048. No case is too tall alone, so the width decides. Pictures that do
            // not fit keep their entry, with a negative page.
            const bool fits = c.sizes[i].width > 0 && c.sizes[i].width + 2 <= c.maxSide;
            ASSERT_EQ(p.page >= 0, fits) << c.name << " #" << i;
            if (!fits) continue;
            EXPECT_EQ(p.rect.width, float(c.sizes[i].width)) << c.name;
            EXPECT_EQ(p.rect.height, float(c.sizes[i].height)) << c.name;
            const AtlasSize page = layout.pages[std::size_t(p.page)];
            EXPECT_GE(p.rect.x, kAtlasPadding) << c.name;
            EXPECT_GE(p.rect.y, kAtlasPadding) << c.name;
            EXPECT_LE(p.rect.xMax() + kAtlasPadding, page.width) << c.name;
            EXPECT_LE(p.rect.yMax() + kAtlasPadding, page.height) << c.name;
            // Comparing with the earlier placements only is enough to meet each pair once.
            for (std::size_t j = 0; j < i; ++j) {
                if (layout.placements[j].page != p.page) continue;
                EXPECT_FALSE(Overlap(p.rect, layout.placements[j].rect))
                    << c.name << " #" << i << " and #" << j;
            }
        }
    }
}

// The colour comes from a plain function pointer, so only lambdas without captures can be passed.
Image Filled(int w, int h, Rgba (*at)(int, int)) {
    Image image = MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(image, x, y, at(x, y));
    return image;
}

TEST(AtlasPacking, APageHoldsEachPictureWithItsEdgesRepeatedAround) {
    // The first picture's colours encode x and y, so a shifted or flipped copy would show. The
    // second is half transparent, so its alpha must arrive unchanged.
    const std::vector<Image> images = {
        Filled(3, 2,
               [](int x, int y) {
                   return Rgba{std::uint8_t(10 + x), std::uint8_t(20 + y), 0, 255};
               }),
        Filled(2, 2,
               [](int, int) {
                   return Rgba{200, 0, 0, 128};
               }),
    };
    const std::vector<AtlasSize> sizes = {{3, 2}, {2, 2}};
    const AtlasLayout layout = PackAtlas(sizes, 64);
    const Image page = ComposeAtlasPage(layout, 0, images);
    ASSERT_EQ(page.width, layout.pages[0].width);
    ASSERT_EQ(page.height, layout.pages[0].height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const RectF r = layout.placements[i].rect;
        const int x0 = int(r.x), y0 = int(r.y), w = int(r.width), h = int(r.height);
        // Running from -1 to w and h inclusive takes in the border. Clamping gives the expected
        // pixel there: (-1, -1) must repeat (0, 0), which is {10, 20, 0, 255} in the first
        // picture.
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                const Rgba want =
                    GetPixel(images[i], std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
                ASSERT_EQ(GetPixel(page, x0 + x, y0 + y), want)
                    << "picture " << i << " at " << x << "," << y;
            }
    }
    // A picture of the wrong size is left out rather than read past its end.
    const std::vector<Image> wrong = {MakeImage(1, 1), images[1]};
    const Image partial = ComposeAtlasPage(layout, 0, wrong);
    const RectF r0 = layout.placements[0].rect;
    EXPECT_EQ(GetPixel(partial, int(r0.x), int(r0.y)), (Rgba{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
