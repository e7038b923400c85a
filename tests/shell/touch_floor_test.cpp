// How big a control must be: 9 mm for a child and 7 mm for a grown-up where the density is
// known; else a share of the shorter side, more of it on a phone than on a tablet.
#include "shell/touch_floor.h"

#include <gtest/gtest.h>

namespace {

using layout::Hands;

TEST(TouchFloor, ByPhysicalSizeWhereTheDensityIsKnownElseByTheScreensShape) {
    const struct {
        const char* what;
        layout::Display display;
        bool phone;
        float child, grownUp;
    } cases[] = {
        // Measured: millimetres at the density, whatever the shape.
        {"phone at 420 dpi", {{1080, 2400}, 420}, true, 9 * 420 / 25.4f, 7 * 420 / 25.4f},
        {"browser phone, 96 x 2.625", {{1080, 2400}, 252}, true, 9 * 252 / 25.4f, 7 * 252 / 25.4f},
        {"tablet at 264 dpi", {{2048, 2732}, 264}, false, 9 * 264 / 25.4f, 7 * 264 / 25.4f},
        {"browser tablet, 96 x 2", {{1536, 2048}, 192}, false, 9 * 192 / 25.4f, 7 * 192 / 25.4f},
        {"desktop window at 96 dpi", {{1366, 768}, 96}, false, 9 * 96 / 25.4f, 7 * 96 / 25.4f},
        // Unknown: 7 % of the shorter side on 16:9 and taller, 5 % on tablets' shapes.
        {"tall phone upright", {{412, 915}, 0}, true, 0.07f * 412, 0.07f * 412},
        {"tall phone sideways", {{915, 412}, 0}, true, 0.07f * 412, 0.07f * 412},
        {"16:9", {{720, 1280}, 0}, true, 0.07f * 720, 0.07f * 720},
        {"4:3 tablet", {{768, 1024}, 0}, false, 0.05f * 768, 0.05f * 768},
        {"16:10 tablet", {{1920, 1200}, 0}, false, 0.05f * 1200, 0.05f * 1200},
        {"square", {{800, 800}, 0}, false, 0.05f * 800, 0.05f * 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layout::PhoneSized(c.display), c.phone);
        EXPECT_NEAR(layout::TouchFloor(c.display, Hands::Child), c.child, 0.01f);
        EXPECT_NEAR(layout::TouchFloor(c.display, Hands::GrownUp), c.grownUp, 0.01f);
    }
    EXPECT_FALSE(layout::PhoneSized({{0, 0}, 0})) << "no screen is no phone";
}

TEST(TouchFloor, AGrownUpsTextIsAFortiethOfTheShorterSide) {
    EXPECT_FLOAT_EQ(layout::GrownUpTextFloor({{412, 915}, 0}), 0.025f * 412);
    EXPECT_FLOAT_EQ(layout::GrownUpTextFloor({{2732, 2048}, 264}), 0.025f * 2048);
}

}  // namespace
