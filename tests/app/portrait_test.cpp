// Every game played through on a phone held upright, in a language with long words: the
// layouts must keep every button, piece and picture on screen and under the child's finger.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

class Portrait : public testing::TestWithParam<const char*> {};

TEST_P(Portrait, TheDemoPlaysToItsEndScreen) {
    const RunResult r = RunPlaypacks(std::string("--demo ") + GetParam() +
                                     " --lang de --frames 20000 --width 288 --height 512");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("demo: finished"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Games, Portrait,
                         testing::Values("puzzle", "paint", "memory", "differences"));

}  // namespace
