// The spots keys and switches look at on a differences picture: an even grid whose cells
// holding a difference still to find tap the difference itself.
#include "games/differences/difference_spot_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/texture.h"
#include "games/differences/reference_map.h"

namespace {

using engine::Vec2;

TEST(DifferenceSpots, EachDifferenceCentreReadsBackItsSlotEvenForAnL) {
    auto map = engine::Texture::Create(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) map->SetPixel(x, y, {0, 0, 0, 255});
    // Slot 0: an L along the bottom and the left, its centroid off it. Slot 2: a block.
    for (int i = 0; i < 8; ++i) {
        map->SetPixel(i, 0, {100, 0, 0, 255});
        map->SetPixel(0, i, {105, 0, 0, 255});
    }
    for (int y = 5; y < 8; ++y)
        for (int x = 14; x < 18; ++x) map->SetPixel(x, y, {141, 0, 0, 255});
    const auto centres = differences::DifferenceCentres(map.get(), 3);
    ASSERT_EQ(centres.size(), 3u);
    ASSERT_TRUE(centres[0] && centres[2]);
    EXPECT_FALSE(centres[1]) << "a slot the map does not carry";
    EXPECT_EQ(differences::SlotOfCode(differences::CheckReference(map.get(), *centres[0])), 0);
    EXPECT_EQ(differences::SlotOfCode(differences::CheckReference(map.get(), *centres[2])), 2);
    const auto none = differences::DifferenceCentres(nullptr, 2);
    ASSERT_EQ(none.size(), 2u) << "no map: every slot without a centre";
    EXPECT_FALSE(none[0]);
}

TEST(DifferenceSpots, AnEvenGridTopRowFirstWhoseCellsTapTheirOwnDifference) {
    struct Case {
        const char* name;
        std::vector<Vec2> hidden;
        std::size_t spots;
    };
    const Case cases[] = {
        {"nothing left", {}, 12},
        {"one in the top-left cell", {{0.1f, 0.9f}}, 12},
        // Both in the 4 x 3 grid's bottom-left cell, apart in the 5 x 4 one.
        {"two sharing a cell", {{0.05f, 0.05f}, {0.22f, 0.22f}}, 20},
    };
    for (const Case& c : cases) {
        const auto spots = differences::SpotGrid(c.hidden);
        ASSERT_EQ(spots.size(), c.spots) << c.name;
        EXPECT_FLOAT_EQ(spots.front().cell.x, 0) << c.name << ": starts at the left";
        EXPECT_FLOAT_EQ(spots.front().cell.yMax(), 1) << c.name << ": and at the top";
        float area = 0;
        std::size_t tapping = 0;
        for (const auto& s : spots) {
            area += s.cell.width * s.cell.height;
            EXPECT_TRUE(s.cell.Contains(s.tapAt)) << c.name;
            for (const Vec2& h : c.hidden)
                if (s.tapAt == h) ++tapping;
            if (s.tapAt != s.cell.center()) {
                EXPECT_NE(std::find(c.hidden.begin(), c.hidden.end(), s.tapAt), c.hidden.end())
                    << c.name << ": a spot moved off its cell's middle only onto a difference";
            }
        }
        EXPECT_NEAR(area, 1, 1e-4) << c.name << ": the cells cover the picture once";
        EXPECT_EQ(tapping, c.hidden.size()) << c.name << ": every difference has its spot";
    }
}

}  // namespace
