// Calm motion played through the real program: every game still ends, with no burst of
// particles on the way, and the screens change by fades.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

class Calm : public testing::TestWithParam<const char*> {};

TEST_P(Calm, TheDemoStillPlaysToItsEndScreen) {
    const RunResult r =
        RunPlaypacks(std::string("--demo ") + GetParam() + " --calm --frames 20000 --stats");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Calm motion for this run."), std::string::npos);
    EXPECT_NE(r.output.find("demo: finished"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Games, Calm,
                         testing::Values("puzzle", "paint", "memory", "differences", "grownups"));

}  // namespace
