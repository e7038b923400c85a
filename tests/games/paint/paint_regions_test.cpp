// The regions a child steps through without touch: patches of the fill mask, each with a point
// that lies inside it.
#include "games/paint/paint_regions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows written top first, as drawn; '#' is an outline (off the mask), '.' fillable.
struct Mask {
    std::vector<std::uint8_t> on;
    int width = 0, height = 0;
    bool At(engine::Vec2 p) const {
        return on[std::size_t(p.y) * std::size_t(width) + std::size_t(p.x)];
    }
};

Mask Draw(const std::vector<std::string>& rows) {
    Mask m;
    m.height = int(rows.size());
    m.width = int(rows.front().size());
    m.on.resize(std::size_t(m.width * m.height));
    for (int r = 0; r < m.height; ++r)
        for (int x = 0; x < m.width; ++x)
            m.on[std::size_t((m.height - 1 - r) * m.width + x)] =
                rows[std::size_t(r)][std::size_t(x)] == '.';
    return m;
}

TEST(PaintRegions, EachRegionOnceWithAPointInsideItAndSpecksLeftOut) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int minPixels;
        std::vector<int> sizes;  // in the order of their first pixel, rows from the bottom
    };
    const Case cases[] = {
        {"two halves and a speck",
         {"...#.....",  //
          "...#.....",  //
          "...#..#..",  //
          "...#.#.#.",  //
          "...#..#.."},
         2,
         {15, 20}},
        // A U whose centroid lies in the gap between its arms.
        {"a U", {".###.", ".###.", "....."}, 1, {9}},
        {"diagonal neighbours are apart", {".#", "#."}, 1, {1, 1}},
        {"no fillable pixel", {"##", "##"}, 1, {}},
    };
    for (const Case& c : cases) {
        const Mask m = Draw(c.rows);
        const auto regions = paint::FindRegions(m.on, m.width, m.height, c.minPixels);
        std::vector<int> sizes;
        for (const auto& r : regions) {
            sizes.push_back(r.size);
            EXPECT_TRUE(m.At(r.pixel)) << c.name << ": the point is off its region";
        }
        EXPECT_EQ(sizes, c.sizes) << c.name;
    }
    EXPECT_TRUE(paint::FindRegions({}, 4, 4, 1).empty()) << "a mask shorter than its size";
}

}  // namespace
