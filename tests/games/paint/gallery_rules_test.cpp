#include "games/paint/gallery_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(GalleryRules, NewestSaveFirstAndUndatedOnesLastInTheirOrder) {
    using paint::ListedPainting;
    const std::vector<ListedPainting> stored = {
        {{"natal", 1}, "2026-12-24T10:00:00Z"},  {{"natal", 2}, ""},
        {{"verao", 1}, "2027-01-02T09:30:00Z"},  {{"verao", 3}, ""},
        {{"amigos", 4}, "2026-12-24T10:00:01Z"},
    };
    std::vector<paint::SavedPainting> order;
    for (const ListedPainting& p : paint::NewestFirst(stored)) order.push_back(p.painting);
    EXPECT_EQ(order, (std::vector<paint::SavedPainting>{
                         {"verao", 1}, {"amigos", 4}, {"natal", 1}, {"natal", 2}, {"verao", 3}}));
    EXPECT_TRUE(paint::NewestFirst({}).empty());
}

}  // namespace
