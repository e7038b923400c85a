#include "shell/focus_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

FocusPlace Box(float x, float y, float w = 100, float h = 100, int group = 0) {
    return {{x, y, w, h}, group};
}

// A screen of five targets (y grows upwards):
//   0: back (top-left)                 1: settings (above tile 4)
//   2: tile  3: tile  4: tile       (a row, tile 3 a little lower, still on the line)
const std::vector<FocusPlace> kScreen = {Box(0, 900), Box(700, 900), Box(100, 400), Box(400, 380),
                                         Box(700, 400)};

TEST(FocusRules, ReadingOrderGoesByLinesAndMirrorsTheColumnsRightToLeft) {
    struct Case {
        const char* name;
        std::vector<FocusPlace> places;
        bool rightToLeft;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"screen, left to right", kScreen, false, {0, 1, 2, 3, 4}},
        {"screen, right to left", kScreen, true, {1, 0, 4, 3, 2}},
        {"given bottom first", {Box(0, 0), Box(0, 500), Box(300, 500)}, false, {1, 2, 0}},
        // A tall target beside two short ones: both belong to its line.
        {"tall beside short",
         {Box(0, 0, 100, 600), Box(200, 450, 100, 100), Box(200, 50, 100, 100)},
         false,
         {0, 1, 2}},
        // A game's pieces before its board, whatever their places.
        {"groups first",
         {Box(500, 500, 100, 100, 1), Box(0, 0, 100, 100, 0), Box(900, 900, 100, 100, 1)},
         false,
         {1, 2, 0}},
        {"nothing", {}, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadingOrder(c.places, c.rightToLeft), c.order) << c.name;
}

TEST(FocusRules, StepInOrderWrapsBothWaysAndStartsAtTheFirst) {
    const std::vector<std::size_t> order = {2, 0, 1};
    struct Case {
        std::optional<std::size_t> current;
        int step;
        std::optional<std::size_t> next;
    };
    const Case cases[] = {
        {2, 1, 0}, {1, 1, 2}, {2, -1, 1}, {0, -1, 2}, {std::nullopt, 1, 2}, {7, -1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepInOrder(order, c.current, c.step), c.next)
            << (c.current ? int(*c.current) : -1) << " by " << c.step;
    EXPECT_EQ(StepInOrder({}, 0, 1), std::nullopt);
}

TEST(FocusRules, AnArrowGoesToTheNearestTargetThatWay) {
    struct Case {
        std::size_t from;
        FocusDirection direction;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {2, FocusDirection::Right, 3},  // the neighbour on the line, though lower
        {3, FocusDirection::Right, 4},
        {4, FocusDirection::Right, std::nullopt},  // the edge: nothing further
        {4, FocusDirection::Left, 3},
        {2, FocusDirection::Up, 0},  // straight above beats the far corner
        {4, FocusDirection::Up, 1},
        {3, FocusDirection::Up, 1},  // the nearer of the top corners
        {0, FocusDirection::Down, 2},
        {0, FocusDirection::Right, 1},            // the top line's other end, not a tile below
        {2, FocusDirection::Down, std::nullopt},  // tile 3, a little lower, is beside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestInDirection(kScreen, c.from, c.direction), c.to)
            << "from " << c.from << " direction " << int(c.direction);
    EXPECT_EQ(NearestInDirection(kScreen, 9, FocusDirection::Up), std::nullopt);
}

}  // namespace
