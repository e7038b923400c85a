// The differences demo played by the real program: from home to the end screen.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

// Each test runs the program on the differences demo, with a data folder of its own per case, and
// judges it by exit status and output. Besides the demo's finish line, both look for the
// errors_found count in the log, so a run that ends with the wrong number of finds still fails.
// One test varies the pack and picture, the other the number asked for.
TEST(DifferencesDemo, PlaysToTheEndScreenOnSeveralPacksAndPictures) {
    struct Case {
        const char* pack;
        int picture;
    };
    // The first pack and the last one, which the home grid has to scroll to.
    for (const Case& c : {Case{"natal", 4}, Case{"viagem", 2}}) {
        TempDir data(std::string("differences-demo-") + c.pack);
        const std::string args = std::string("--demo differences --frames 20000 --log-events") +
                                 " --pack " + c.pack + " --picture " + std::to_string(c.picture) +
                                 " --data-dir " + data.str();
        const RunResult r = RunPlaypacks(args);
        SCOPED_TRACE(args);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("demo: finished"), std::string::npos)
            << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
        // With no --differences argument the count expected is 7. For the first case the text must
        // hold both current_pack="natal" and current_asset="natal 4".
        const std::string event = std::string("analytics: game_errors current_pack=\"") + c.pack +
                                  "\" current_asset=\"" + c.pack + " " + std::to_string(c.picture) +
                                  "\" errors_found=\"7\"";
        EXPECT_NE(r.output.find(event), std::string::npos);
    }
}

TEST(DifferencesDemo, AsksForThreeOrFiveAndEndsAfterAsManyFinds) {
    for (int asked : {3, 5}) {
        TempDir data("differences-demo-" + std::to_string(asked));
        const std::string args = "--demo differences --frames 20000 --log-events --differences " +
                                 std::to_string(asked) + " --data-dir " + data.str();
        const RunResult r = RunPlaypacks(args);
        SCOPED_TRACE(args);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("demo: finished"), std::string::npos);
        // The closing quote is part of the search, so 3 cannot match a longer number that starts
        // with 3.
        EXPECT_NE(r.output.find("errors_found=\"" + std::to_string(asked) + "\""),
                  std::string::npos);
    }
}

}  // namespace
