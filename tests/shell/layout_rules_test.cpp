/*
 * Checks the layout arithmetic with plain numbers, without a runtime or scene. The tables pair an
 * area with the expected size, column count or scale, and several tests feed the chosen columns
 * back through GridSize to prove that the result fits. Column choices build on each other: a
 * candidate must fit or scale best, rows are then evened out, and a touch floor can overrule the
 * larger scale.
 */
#include "shell/layout_rules.h"

#include <gtest/gtest.h>

#include "shell/decorations_in_free_space.h"
#include "shell/touch_floor.h"

namespace {

using engine::Vec2;

// The size keeps the aspect and covers both sides, so one side matches the area and the other may
// run over. For 1152 by 2048 at 4:3, matching the width gives a height of only 864, so the height
// decides and the width becomes about 2731.
TEST(LayoutRules, ABackgroundCoversEveryShapeAtItsOwnAspect) {
    const struct {
        Vec2 area;
        float aspect;
        Vec2 size;
    } cases[] = {
        {{2731, 2048}, 4.0f / 3, {2731, 2731 * 0.75f}},     // 4:3 on 4:3: exactly
        {{1152, 2048}, 4.0f / 3, {2048 * 4.0f / 3, 2048}},  // upright: wider than the screen
        {{4779, 2048}, 4.0f / 3, {4779, 4779 * 0.75f}},     // 21:9: taller than the screen
        {{2048, 2048}, 1, {2048, 2048}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.x);
        const Vec2 s = layout::CoverSize(c.area, c.aspect);
        EXPECT_NEAR(s.x, c.size.x, 0.5f);
        EXPECT_NEAR(s.y, c.size.y, 0.5f);
        EXPECT_GE(s.x, c.area.x - 0.01f);
        EXPECT_GE(s.y, c.area.y - 0.01f);
        EXPECT_NEAR(s.x / s.y, c.aspect, 1e-3f) << "never stretched";
    }
    EXPECT_EQ(layout::CoverSize({100, 50}, 0), (Vec2{100, 50}));  // no picture: the area
}

// The tighter side decides: 1128/1600 is 0.705 and 1928/1200 is about 1.61, so the scale is 0.705.
// A 100 square would fit 400 by 300 at 3, but is held to the largest scale, 1 unless given. An
// empty content or area side gives 0 instead of a division by zero.
TEST(LayoutRules, ContentScalesDownToFitButNeverUpPastTheLargest) {
    EXPECT_FLOAT_EQ(layout::FitScale({1600, 1200}, {1128, 1928}), 1128.0f / 1600);
    EXPECT_FLOAT_EQ(layout::FitScale({100, 100}, {400, 300}), 1);
    EXPECT_FLOAT_EQ(layout::FitScale({100, 100}, {400, 300}, 2.5f), 2.5f);
    EXPECT_EQ(layout::FitScale({0, 100}, {400, 300}), 0);
    EXPECT_EQ(layout::FitScale({100, 100}, {0, 300}), 0);
}

// A count of columns is judged by the scale at which its whole grid fits. For the upright area two
// columns measure 1190 by 1420 and fit at 0.867, against 0.489 for one column and 0.567 for three.
// A designed count of 0 leaves the choice free; one that does not fit at full size gives way, as
// the single column in the low band does.
TEST(LayoutRules, GridsTakeTheirColumnsFromTheAreaAndKeepTheDesignWhereItFits) {
    const Vec2 card{560, 680}, gap{70, 60};
    const struct {
        const char* what;
        int count;
        Vec2 area;
        int designed;
        int columns;
        float scale;
    } cases[] = {
        // Four layouts on a 4:3 tablet: in one row as designed, full size.
        {"4:3", 4, {2611, 1658}, 0, 4, 1},
        // Upright phone: two by two, shrunk to fit the height.
        {"upright", 4, {1032, 1418}, 0, 2, 1032.0f / 1190},
        // A tall, narrow strip: one column.
        {"strip", 4, {700, 4000}, 0, 1, 700.0f / 560},
        // Designed as two columns and it fits: kept.
        {"designed", 4, {2611, 1658}, 2, 2, 1},
        // Nine colors in a wide, low band: one row.
        {"band", 9, {4000, 300}, 1, 9, 300.0f / 680},
        // Three fit across a 4:3 tablet: two rows of two, not three and one alone.
        {"no lone cell", 4, {2000, 1658}, 0, 2, 1},
        // Eleven at 21:9, where ten fit across: six and five.
        {"balanced rows", 11, {6300, 1658}, 0, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const layout::Columns got = layout::ChooseColumns(c.count, card, gap, c.area, c.designed);
        EXPECT_EQ(got.columns, c.columns);
        // The table may hold the raw ratio, such as 700/560 = 1.25 for the strip; the grid itself
        // stays at 1 or below.
        EXPECT_NEAR(got.scale, std::min(1.0f, c.scale), 1e-3f);
        const Vec2 size = layout::GridSize(c.count, got.columns, card, gap) * got.scale;
        EXPECT_LE(size.x, c.area.x + 0.5f);
        EXPECT_LE(size.y, c.area.y + 0.5f);
    }
    EXPECT_EQ(layout::ChooseColumns(0, card, gap, {100, 100}).scale, 0);
    const struct {
        int count, columns, balanced;
    } rows[] = {{11, 10, 6}, {11, 6, 6}, {12, 5, 4}, {4, 3, 2}, {9, 9, 9}, {7, 1, 1}, {3, 8, 3}};
    // Balancing keeps the number of rows and takes the fewest columns that still give it. Eleven
    // in ten columns need two rows, and 11/2 rounded up is 6; twelve in five need three rows, so
    // 4.
    for (const auto& r : rows)
        EXPECT_EQ(layout::BalancedColumns(r.count, r.columns), r.balanced)
            << r.count << " in " << r.columns;
    // Gaps count only between cells: two columns are 10 + 1 + 10 = 21 wide, and five cells need
    // three rows, 3 * 10 + 2 * 2 = 34 high.
    EXPECT_EQ(layout::GridSize(5, 2, {10, 10}, {1, 2}), (Vec2{21, 34}));
}

// Home's grid: the packs' cells, in a view 60 units in from the sides under a 340-unit title band.
TEST(LayoutRules, AScrollingGridShowsTwoColumnsOnEveryTallPhoneAndElevenPacksInTwoScreens) {
    // Two columns need 2 * 400 + 40 = 840 units. A 360x800 phone leaves 2048 * 360 / 800 - 120 =
    // 801.6, so two columns shrink to about 0.95 instead of falling back to one.
    const Vec2 cell{400, 516}, gap{40, 20};
    constexpr float kScreen = 2048, kEdge = 60, kBand = 340, kPadding = 40;
    const struct {
        int width, height;  // pixels
        int columns;
    } phones[] = {
        {360, 800, 2},  {375, 812, 2},  {390, 844, 2},   {393, 873, 2},   {412, 915, 2},
        {414, 896, 2},  {430, 932, 2},  {1080, 2400, 2}, {1080, 2520, 2}, {360, 640, 2},
        {720, 1280, 2}, {768, 1024, 3}, {1024, 768, 6},  {915, 412, 6},   {2520, 1080, 6},
    };
    for (const auto& p : phones) {
        SCOPED_TRACE(testing::Message() << p.width << "x" << p.height);
        const layout::Display display{{float(p.width), float(p.height)}, 0};
        // The screen height is 2048 units whatever its pixels, so the touch floor must be
        // converted from pixels before it is compared with a cell.
        const float unitsPerPixel = kScreen / float(p.height);
        const float width = kScreen * float(p.width) / float(p.height) - 2 * kEdge;
        const float floor = layout::TouchFloor(display, layout::Hands::Child) * unitsPerPixel;
        const layout::Columns got = layout::ScrollingColumns(11, cell, gap, width, floor);
        EXPECT_EQ(got.columns, p.columns);
        EXPECT_LE(layout::GridSize(11, got.columns, cell, gap).x * got.scale, width + 0.5f);
        EXPECT_GE(got.scale * cell.x, floor);
        if (p.height > p.width) {
            const float content = layout::GridSize(11, got.columns, cell, gap).y * got.scale;
            // Tightest at 360x640, where the scale is 1: six rows take 3196 units, and with the
            // padding 3276 of the 3296 available. A taller cell or gap soon breaks this.
            EXPECT_LE(content + 2 * kPadding * got.scale, 2 * (kScreen - kBand - kEdge))
                << "all eleven in at most two screens";
        }
    }
    const struct {
        const char* what;
        int count;
        float width, floor;
        int columns;
        float scale;
    } cases[] = {
        {"two at full size", 11, 880, 50, 2, 1},
        {"shrunk to two", 11, 800, 50, 2, 800.0f / 840},
        {"two would be under the floor: one, shrunk to the width", 11, 300, 200, 1, 300.0f / 400},
        {"one cell alone never shrinks to make two", 1, 300, 10, 1, 300.0f / 400},
        {"balanced, not ten and one", 11, 4400, 50, 6, 1},
    };
    // Two columns are the least for several cells unless the floor forbids it. At width 300 they
    // would scale to 300/840, making a cell about 143 wide, under the floor of 200, so one column
    // is used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const layout::Columns got = layout::ScrollingColumns(c.count, cell, gap, c.width, c.floor);
        EXPECT_EQ(got.columns, c.columns);
        EXPECT_NEAR(got.scale, c.scale, 1e-4f);
    }
}

TEST(LayoutRules, AGridThatFitsItsAreaNeverStandsInOneColumnWhereTwoKeepTheFloor) {
    const Vec2 thumb{760, 570}, gap{110, 80};
    // Four pictures on a tall phone: a tower of four is larger, but two by two keeps the floor.
    const layout::Columns tower = layout::ChooseColumns(4, thumb, gap, {802, 1300});
    // The rest means something only if the plain choice is the tower. One column fits at 1300/2520
    // = 0.516, two at 802/1630 = 0.492, so the larger scale picks one.
    ASSERT_EQ(tower.columns, 1);
    const layout::Columns floored = layout::FloorColumns(4, thumb, gap, {802, 1300}, 0, 65);
    // At 0.492 a cell is about 374 by 280, well above 65 but below the 400 tried further down.
    EXPECT_EQ(floored.columns, 2);
    EXPECT_LE(layout::GridSize(4, 2, thumb, gap).x * floored.scale, 802.5f);
    EXPECT_LE(layout::GridSize(4, 2, thumb, gap).y * floored.scale, 1300.5f);
    // A floor two columns cannot keep leaves the tower; a grid of several columns is unchanged.
    EXPECT_EQ(layout::FloorColumns(4, thumb, gap, {802, 1300}, 0, 400).columns, 1);
    EXPECT_EQ(layout::FloorColumns(4, thumb, gap, {2611, 1658}, 0, 65).columns,
              layout::ChooseColumns(4, thumb, gap, {2611, 1658}).columns);
}

// The left inset stays at the corner while the right one gives way only as far as needed. At 1152
// the centred room is 552, less than 700, so the right inset becomes 1152 - 300 - 700 = 152. At
// 878 that sum is negative and the inset stops at the edge, 60.
TEST(LayoutRules, ATitleStaysCentredWhereItFitsElseRunsPastTheFreeCorner) {
    constexpr float kCorner = 300, kEdge = 60;
    const struct {
        const char* what;
        float width, needed;
        bool rightFree;
        float left, right;
    } cases[] = {
        {"4:3, fits centred", 2731, 1150, true, 300, 300},
        {"upright, needs a little more", 1152, 700, true, 300, 152},
        {"9:21, longer than the room", 878, 1150, true, 300, 60},
        {"both corners taken", 878, 1150, false, 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const layout::Insets band =
            layout::TitleBand(c.width, c.needed, kCorner, kEdge, c.rightFree);
        EXPECT_FLOAT_EQ(band.left, c.left);
        EXPECT_FLOAT_EQ(band.right, c.right);
    }
}

// A gap of at least the clearance on one axis is enough to be apart. The second pair shares its
// heights but is 30 apart sideways, more than 20; the last is only 5 apart vertically, less than
// 10.
TEST(DecorationsInFreeSpace, RectanglesOverlapWhenCloserThanTheClearance) {
    const Vec2 a0{0, 0}, a1{100, 100};
    EXPECT_TRUE(DecorationsInFreeSpace::Overlap(a0, a1, {50, 50}, {60, 60}, 0));
    EXPECT_FALSE(DecorationsInFreeSpace::Overlap(a0, a1, {130, 0}, {200, 100}, 20));
    EXPECT_TRUE(DecorationsInFreeSpace::Overlap(a0, a1, {110, 0}, {200, 100}, 20));
    EXPECT_TRUE(DecorationsInFreeSpace::Overlap(a0, a1, {0, -115}, {100, -5}, 10));
}

}  // namespace
