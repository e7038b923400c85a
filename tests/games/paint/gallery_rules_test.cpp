/*
 * Checks how paint::NewestFirst orders listed paintings: latest saved time first, and those with
 * an empty time after all the dated ones.
 */
#include "games/paint/gallery_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(GalleryRules, NewestSaveFirstAndUndatedOnesLastInTheirOrder) {
    using paint::ListedPainting;
    // Built one by one: GCC 12 at -O3 misreads an initializer list of these as uninitialised.
    std::vector<ListedPainting> stored;
    const auto add = [&stored](const char* pack, int picture, const char* savedAt) {
        ListedPainting listed;
        listed.painting.pack = pack;
        listed.painting.picture = picture;
        listed.savedAt = savedAt;
        stored.push_back(listed);
    };
    add("natal", 1, "2026-12-24T10:00:00Z");
    add("natal", 2, "");
    add("verao", 1, "2027-01-02T09:30:00Z");
    add("verao", 3, "");
    // One second later than the first natal entry, so these two are told apart by the last digit
    // of the seconds alone.
    add("amigos", 4, "2026-12-24T10:00:01Z");
    std::vector<std::pair<std::string, int>> order;
    for (const ListedPainting& p : paint::NewestFirst(stored))
        order.emplace_back(p.painting.pack, p.painting.picture);
    // natal 2 and verao 3 have no time and stay in the order they were added.
    const std::vector<std::pair<std::string, int>> newestFirst = {
        {"verao", 1}, {"amigos", 4}, {"natal", 1}, {"natal", 2}, {"verao", 3}};
    EXPECT_EQ(order, newestFirst);
    EXPECT_TRUE(paint::NewestFirst({}).empty());
}

}  // namespace
