// Memory played from Home to its end screen by switches only, from input scripts: with two
// (Space steps, Enter chooses) and with one (the focus steps by itself on the run's clock,
// Enter chooses). Each script played without its switches goes nowhere near the end.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

// The board of six cards finished with its three pairs and no miss.
constexpr const char* kWon =
    "analytics: game_memory current_pack=\"amigos\" board_setup=\"3x2\" "
    "board_completion_3x2=\"3\" board_misses_count_3x2=\"0\"";

TEST(SwitchesRun, MemoryPlaysToItsEndWithTwoSwitchesOrOne) {
    const struct {
        std::string script;
        std::string switches;
        bool wins;
    } cases[] = {
        {"memory_two_switches.txt", "two", true},
        {"memory_one_switch.txt", "one", true},
        // Space chooses as a keyboard's does, so the steps choose instead.
        {"memory_two_switches.txt", "", false},
        // Nothing steps the focus: every choice falls on the grown-ups' button or nothing.
        {"memory_one_switch.txt", "", false},
    };
    for (const auto& c : cases) {
        const std::string script = std::string(PLAYPACKS_TEST_DATA_DIR) + "/switches/" + c.script;
        const RunResult r = RunPlaypacks(
            "--seed 3 --lang en --log-events --width 412 --height 915 --frames 2700 --input " +
            script + (c.switches.empty() ? "" : " --switches " + c.switches));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find(kWon) != std::string::npos, c.wins)
            << c.script << " " << c.switches << "\n"
            << r.output;
    }
}

TEST(SwitchesRun, AnUnknownModeIsRefused) {
    const RunResult r = RunPlaypacks("--switches three --frames 10");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("--switches needs one or two, not \"three\""), std::string::npos)
        << r.output;
}

}  // namespace
