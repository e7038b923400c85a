// The rules of a damaged redraw: which items two frames share, the cells and rectangles that
// cover a change, how they are joined, and when the whole screen is cheaper.
#include "engine/render/damage_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/damage_tracker.h"

namespace engine {
namespace {

// Writes the flags as text, S for a shared item and a dot for another, so that a failure can be
// read at a glance.
std::string Marks(const std::vector<bool>& shared) {
    std::string s;
    for (bool b : shared) s += b ? 'S' : '.';
    return s;
}

// A shared item is one both frames draw in the same relative order, so its pixels need no redraw
// on its own account. The flags are kept for each frame separately, because an item's index shifts
// when others are inserted or removed.
TEST(DamageRulesTest, SharedItemsKeepTheirOrder) {
    struct Case {
        const char* before;
        const char* after;
        const char* oldShared;
        const char* newShared;
    };
    for (const Case& c : {
             Case{"abcd", "abcd", "SSSS", "SSSS"},
             Case{"abcd", "abXd", "SS.S", "SS.S"},      // changed in place
             Case{"abcd", "abXYcd", "SSSS", "SS..SS"},  // inserted
             Case{"abcdef", "abf", "SS...S", "SSS"},    // removed
             Case{"ab", "ba", ".S", "S."},              // swapped: only one of the two may stay
             Case{"abc", "xyz", "...", "..."},
             Case{"", "ab", "", ".."},
             Case{"ab", "", "..", ""},
         }) {
        const std::string before = c.before, after = c.after;
        // The matcher sees only two counts and a comparison by index, so single characters can
        // stand for draw items. The first index belongs to the old frame and the second to the new
        // one.
        const ItemMatch m =
            MatchInOrder(before.size(), after.size(),
                         [&](std::size_t i, std::size_t j) { return before[i] == after[j]; });
        EXPECT_EQ(Marks(m.oldShared), c.oldShared) << before << " -> " << after;
        EXPECT_EQ(Marks(m.newShared), c.newShared) << before << " -> " << after;
    }
}

TEST(DamageRulesTest, ReplacedItemsArePairedInPlace) {
    const std::string before = "abcd", after = "aXcY";
    const ItemMatch m =
        MatchInOrder(4, 4, [&](std::size_t i, std::size_t j) { return before[i] == after[j]; });
    using Pair = std::pair<std::size_t, std::size_t>;
    // The shared a and c enclose one unmatched item on each side in both frames. So b pairs with X
    // at index 1 and d with Y at index 3.
    EXPECT_EQ(m.replaced, (std::vector<Pair>{{1, 1}, {3, 3}}));
}

TEST(DamageRulesTest, TheGridCoversChangesWithFewRectangles) {
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        std::vector<PixelRect> rects;
    };
    // A 100 x 70 screen in cells of 20: the last column and row are cut short.
    for (const Case& c : {
             // Rectangles exclude their right and bottom-most limits x1 and y1, and the grid
             // widens each one to whole cells. From 18 to 22 touches the cells 0..20 and 20..40,
             // hence 0..40. In the L, the rows from 20 to 50 widen to 20..60. The far rectangle's
             // row would end at 80 but is cut to the screen's 70.
             Case{"nothing", {}, {}},
             Case{"inside one cell", {{3, 3, 5, 5}}, {{0, 0, 20, 20}}},
             Case{"across a corner of four cells", {{18, 18, 22, 22}}, {{0, 0, 40, 40}}},
             Case{"two far apart stay apart",
                  {{1, 1, 2, 2}, {90, 60, 95, 65}},
                  {{0, 0, 20, 20}, {80, 60, 100, 70}}},
             Case{"an L: a row run, then the column above it",
                  {{0, 0, 60, 10}, {0, 20, 10, 50}},
                  {{0, 0, 60, 20}, {0, 20, 20, 60}}},
             Case{"off the screen is cut away",
                  {{-50, -50, 5, 5}, {200, 0, 300, 10}},
                  {{0, 0, 20, 20}}},
             Case{"empty rectangles add nothing", {{10, 10, 10, 30}}, {}},
         }) {
        // The grid is new for each case because added rectangles accumulate in it.
        DamageGrid grid(100, 70, 20);
        for (const PixelRect& r : c.added) grid.Add(r);
        EXPECT_EQ(grid.Rects(), c.rects) << c.name;
    }
}

TEST(DamageRulesTest, MergingJoinsTheClosestUntilWithinLimits) {
    // The first two rectangles lie 2 pixels apart and the third is far from both, so it is clear
    // which pair should join. The limits passed below are the most rectangles, then the most
    // calls. The callback gives the calls one rectangle costs.
    const std::vector<PixelRect> three = {{0, 0, 10, 10}, {12, 0, 22, 10}, {80, 80, 90, 90}};
    auto oneCall = [](const PixelRect&) { return std::size_t(1); };
    EXPECT_EQ(MergeRects(three, 3, 3, oneCall), three) << "within the limits already";
    EXPECT_EQ(MergeRects(three, 2, 3, oneCall),
              (std::vector<PixelRect>{{0, 0, 22, 10}, {80, 80, 90, 90}}))
        << "the neighbours join, not the far one";
    // Three rectangles of one call each exceed the limit of two calls although their number is
    // allowed, so one join is needed.
    EXPECT_EQ(MergeRects(three, 3, 2, oneCall).size(), 2u) << "too many calls";
    EXPECT_EQ(MergeRects(three, 1, 100, oneCall), (std::vector<PixelRect>{{0, 0, 90, 90}}));
    constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(MergeRects(three, kAny, kAny, oneCall), three) << "no limit at all";
    // Each rectangle's calls count: the two under two batches join first.
    auto underTwo = [](const PixelRect& r) { return std::size_t(r.x0 < 50 ? 2 : 1); };
    EXPECT_EQ(MergeRects(three, 3, 3, underTwo),
              (std::vector<PixelRect>{{0, 0, 22, 10}, {80, 80, 90, 90}}));
}

TEST(DamageRulesTest, PixelsOfWorldRectangles) {
    Camera camera;  // world units are pixels of a 200 x 100 screen
    camera.SetScreenSize(200, 100);
    camera.orthographicSize = 50;
    camera.position = {100, 50, -10};
    const Mat4 view = camera.viewProjection();
    // A pixel counts when its centre is inside. Pixel 10 has its centre at 10.5, past 10.4, and is
    // kept. Pixel 20 has its centre at 20.5, before 20.6, and is dropped, so y starts at 21.
    EXPECT_EQ(ClipToPixels({10.4f, 20.6f, 30.7f, 40}, view, 200, 100), (PixelRect{10, 21, 31, 40}))
        << "pixels whose centres lie inside";
    // Bounds round outwards and then grow by one: 10.5 goes down to 10 and then 9, and 30.2 goes
    // up to 31 and then 32. Damage that is too small would leave stale pixels behind.
    EXPECT_EQ(BoundsToPixels({10.5f, 20.3f, 30.2f, 39.6f}, view, 200, 100),
              (PixelRect{9, 19, 32, 41}))
        << "every pixel touched, and one to spare";
    EXPECT_EQ(BoundsToPixels({-10, -10, 500, 50}, view, 200, 100), (PixelRect{0, 0, 200, 51}))
        << "cut to the screen";
}

TEST(DamageRulesTest, ABatchIsDrawnWhereItsFootprintMeetsTheDamage) {
    // On a 64 x 64 screen in 16-pixel cells: the damage is two whole cells and a rectangle
    // that is not cell-aligned.
    const std::vector<PixelRect> damage = {{0, 0, 16, 16}, {32, 32, 48, 64}, {50, 2, 53, 5}};
    // The grid knows only whole cells, so the rectangle {50, 2, 53, 5} marks all of 48..64 by
    // 0..16. A footprint elsewhere in that cell touches the grid but not the damage.
    DamageGrid cells(64, 64, 16);
    for (const PixelRect& r : damage) cells.Add(r);
    const struct {
        const char* name;
        Footprint footprint;
        bool touches;
    } cases[] = {
        {"inside a damaged cell", {{4, 4, 8, 8}}, true},
        {"one part of many in one", {{20, 0, 30, 10}, {40, 40, 41, 41}}, true},
        {"next to a damaged cell, not in it", {{16, 0, 32, 16}}, false},
        {"in the cell of a small rectangle, beside it", {{56, 8, 60, 12}}, false},
        {"over the small rectangle", {{52, 4, 60, 12}}, true},
        {"off the screen", {{70, 0, 80, 10}}, false},
        {"nothing", {}, false},
    };
    std::vector<Footprint> batches;
    for (const auto& c : cases) batches.push_back(c.footprint);
    std::vector<bool> withCells, without;
    // The grid is optional and must not change the answer. The footprint beside the small
    // rectangle would be reported wrongly if a marked cell alone were taken as a hit.
    TouchingBatches(batches, damage, &cells, withCells);
    TouchingBatches(batches, damage, nullptr, without);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(withCells[i], cases[i].touches) << cases[i].name;
        EXPECT_EQ(without[i], cases[i].touches) << cases[i].name;
        // Testing the footprint against each damage rectangle in turn gives the answer that both
        // faster calls must match.
        EXPECT_EQ(withCells[i], Touches(cases[i].footprint, damage[0]) ||
                                    Touches(cases[i].footprint, damage[1]) ||
                                    Touches(cases[i].footprint, damage[2]))
            << cases[i].name;
    }
    // This rectangle reaches one pixel into the damaged cell at the origin. The next one starts
    // exactly at that cell's end, where limits that are not included keep it out.
    EXPECT_TRUE(cells.Touches({15, 15, 17, 17}));
    EXPECT_FALSE(cells.Touches({16, 16, 32, 32}));
}

TEST(DamageRulesTest, MostOfTheScreenIsRedrawnWhole) {
    const std::vector<Footprint> batches = {{{0, 0, 100, 100}}, {{0, 0, 10, 10}}};
    const Damage small = PlanRedraw({{0, 0, 20, 20}}, batches, 100, 100);
    EXPECT_FALSE(small.full);
    EXPECT_EQ(small.rects, (std::vector<PixelRect>{{0, 0, 20, 20}}));
    // Under the default options, damage over 70 percent of the screen is already enough to redraw
    // it whole.
    EXPECT_TRUE(PlanRedraw({{0, 0, 100, 70}}, batches, 100, 100).full);
    // No damage is neither full nor a list of rectangles, so a caller has to tell an unchanged
    // frame from a full redraw by the flag and not by the empty list.
    const Damage none = PlanRedraw({}, batches, 100, 100);
    EXPECT_FALSE(none.full);
    // Three rectangles under two batches would take six calls. Joining one pair leaves two
    // rectangles and exactly the four calls allowed, so a full redraw is not needed.
    EXPECT_TRUE(none.rects.empty());
    // Far apart, each rectangle under both batches: two calls a rectangle, at most four calls.
    const Damage fewCalls =
        PlanRedraw({{0, 0, 5, 5}, {50, 0, 55, 5}, {0, 50, 5, 55}},
                   {{{0, 0, 100, 100}}, {{0, 0, 100, 100}}}, 100, 100, {.mostCalls = 4});
    EXPECT_FALSE(fewCalls.full);
    EXPECT_EQ(fewCalls.rects.size(), 2u);
    // This counts against the first list of batches. The rectangle meets the batch over the whole
    // screen and also the small one in the corner, which makes two.
    EXPECT_EQ(CallsToDraw(fewCalls.rects[0], batches), 2u);
}

// A frame of quads as (x, y, size) in the pixels of a 200 x 100 screen; a quad of size 0 stands
// for an item of several flakes of size 4 at (x, y), (x + 40, y) and (x + 80, y).
using Frame = std::vector<std::array<float, 3>>;

// Turns a frame into a draw list with one item for each entry. The items have neither texture nor
// material and share one colour, so two frames can differ only in their number of items and in
// where the quads lie.
DrawList ListOf(const Frame& frame) {
    Camera camera;
    camera.SetScreenSize(200, 100);
    camera.orthographicSize = 50;
    camera.position = {100, 50, -10};
    DrawList list;
    list.viewProjection = camera.viewProjection();
    for (const auto& [x, y, size] : frame) {
        UIMesh mesh;
        // A size of 0 gives three flakes of side 4 in one mesh. The entry {10, 70, 0} puts them at
        // x 10, 50 and 90, one item whose parts lie far apart.
        for (int flake = 0; flake < (size > 0 ? 1 : 3); ++flake) {
            const float x0 = x + 40.0f * flake, side = size > 0 ? size : 4;
            const Vec3 corners[4] = {
                {x0, y, 0}, {x0, y + side, 0}, {x0 + side, y + side, 0}, {x0 + side, y, 0}};
            AppendQuad(mesh, corners, {200, 100, 50, 255}, {0, 0, 1, 1});
        }
        list.Add(nullptr, nullptr, mesh.data(), mesh.size());
    }
    return list;
}

// The tracker keeps its buffers from frame to frame: whatever came before, a frame's damage is
// what a tracker that saw only the frame before it finds.
TEST(DamageTrackerTest, EachFrameIsComparedWithTheOneBeforeOnly) {
    const Frame many = {{0, 0, 30}, {40, 10, 20}, {100, 50, 10}, {150, 60, 30}, {10, 70, 0}};
    const Frame few = {{0, 0, 30}, {120, 20, 10}};
    // Compared with the first frame, only the second quad and the item of flakes move. The other
    // three entries are equal and can be matched.
    const Frame moved = {{0, 0, 30}, {40, 12, 20}, {100, 50, 10}, {150, 60, 30}, {14, 74, 0}};
    const std::vector<std::pair<const char*, std::vector<Frame>>> sequences = {
        {"fewer items, then more again", {many, few, many, moved}},
        {"the same twice, then changed", {many, many, moved, moved}},
        {"nothing, then items, then nothing", {{}, few, {}, many}},
        {"grows item by item", {{}, {{0, 0, 30}}, {{0, 0, 30}, {40, 10, 20}}, many, few}},
    };
    for (const auto& [name, frames] : sequences) {
        DamageTracker running;
        for (std::size_t k = 0; k < frames.size(); ++k) {
            const DrawList now = ListOf(frames[k]);
            // Next compares the list with the one from the call before and then remembers it, so
            // it must be called once for each frame, in order.
            const std::vector<PixelRect> damage = running.Next(now, 200, 100, 8);
            // The first frame has nothing to compare with, so the whole screen is damaged even
            // when the frame is empty.
            if (k == 0) {
                EXPECT_EQ(damage, (std::vector<PixelRect>{{0, 0, 200, 100}})) << name;
                continue;
            }
            // A new tracker is shown the previous frame only, and that first result is dropped.
            // Any difference in its second answer would mean the running tracker kept something
            // from an older frame.
            DamageTracker fresh;
            fresh.Next(ListOf(frames[k - 1]), 200, 100, 8);
            EXPECT_EQ(damage, fresh.Next(now, 200, 100, 8)) << name << ", frame " << k;
            // Equal frames must give no damage at all. The check also guards the comparison above,
            // which would pass if both trackers were wrong in the same way.
            if (frames[k] == frames[k - 1])
                EXPECT_TRUE(damage.empty()) << name << ", frame " << k;
            else
                EXPECT_FALSE(damage.empty()) << name << ", frame " << k;
        }
    }
}

}  // namespace
}  // namespace engine
