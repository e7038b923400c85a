/*
 * Checks that Runtime::Quit asks the installed filter on each call, and that a quit is recorded
 * only when the filter returns true or none is set.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace engine {
namespace {

TEST(QuitFilterTest, AFilterHoldsQuitsBackUntilItIsCleared) {
    Runtime rt;
    int asked = 0;
    rt.SetQuitFilter([&] {
        ++asked;
        return false;
    });
    rt.Quit();
    rt.Quit();
    EXPECT_FALSE(rt.quitRequested());
    EXPECT_EQ(asked, 2);
    // The two refused quits leave nothing pending, so a new Quit is made after clearing.
    rt.SetQuitFilter(nullptr);
    rt.Quit();
    EXPECT_TRUE(rt.quitRequested());
}

TEST(QuitFilterTest, AFilterThatAllowsLetsTheQuitThrough) {
    Runtime rt;
    rt.SetQuitFilter([] { return true; });
    rt.Quit();
    EXPECT_TRUE(rt.quitRequested());
}

}  // namespace
}  // namespace engine
