// The memory demo played by the real program, headless, as a child would: from home through
// the options screen to the end screen of a few packs and layouts.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

TEST(MemoryDemo, PlaysEveryPairToTheEndScreen) {
    struct Case {
        const char* pack;
        int layout;
        const char* label;
        int pairs;
    } cases[] = {{"verao", 2, "4x3", 6}, {"natal", 1, "3x2", 3}, {"flores", 4, "6x4", 12}};
    for (const Case& c : cases) {
        const RunResult r = RunPlaypacks(std::string("--demo memory --pack ") + c.pack +
                                         " --layout " + std::to_string(c.layout) +
                                         " --log-events --frames 20000 --width 480 --height 360");
        SCOPED_TRACE(std::string(c.pack) + " layout " + std::to_string(c.layout));
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("demo: finished"), std::string::npos);
        const std::string label = c.label;
        const std::string event = "analytics: game_memory current_pack=\"" + std::string(c.pack) +
                                  "\" board_setup=\"" + label + "\" board_completion_" + label +
                                  "=\"" + std::to_string(c.pairs) + "\" board_misses_count_" +
                                  label + "=\"2\"";
        EXPECT_NE(r.output.find(event), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    }
}

}  // namespace
