// The puzzle demo plays the real program from home to the end screen, as a finger would, at
// every piece count it offers.
#include <gtest/gtest.h>

#include <string>

#include "run_helpers.h"

namespace {

// Each case is a separate headless run, judged by its exit status and by the log lines in its
// output, which holds stdout and stderr together.
TEST(PuzzleDemo, PlaysEveryPieceToTheEndScreenAndExitsCleanly) {
    const struct {
        const char* args;
        // Pack and picture number with one space between, matching the pack and picture in args;
        // the pack name is cut out at that space.
        const char* asset;
    } cases[] = {{"--pack natal --picture 3", "natal 3"},
                 {"--pack verao --picture 1", "verao 1"},
                 // The smallest window, where a pixel is eight layout units.
                 {"--pack natal --picture 1 --width 342 --height 256", "natal 1"}};
    for (const auto& c : cases) {
        // The first two cases name no size, so RunPlaypacks gives them 480x360 and a fresh data
        // folder.
        const RunResult r =
            RunPlaypacks(std::string("--demo puzzle --frames 20000 --log-events ") + c.args);
        EXPECT_EQ(r.status, 0) << r.output;
        // Checked apart from the status, so a run that merely stops with 0 does not pass.
        EXPECT_NE(r.output.find("demo: finished"), std::string::npos) << c.args;
        const std::string asset = c.asset;
        // For "natal 3" this gives current_pack="natal" current_asset="natal 3". It is searched as
        // one string, so the order of the fields matters too. No case passes --pieces, so 12 is
        // the count expected by default.
        const std::string event = std::string("analytics: game_puzzle current_pack=\"") +
                                  asset.substr(0, asset.find(' ')) + "\" current_asset=\"" +
                                  c.asset + "\" pieces_placed=\"12\"";
        EXPECT_NE(r.output.find(event), std::string::npos) << r.output;
    }
}

TEST(PuzzleDemo, EveryPieceCountIsChosenOnTheOptionsScreenAndPlayedToTheEnd) {
    // One wide and one upright screen, making eight runs with the four counts.
    const struct { int width, height; } screens[] = {{1280, 720}, {480, 854}};
    for (int pieces : {4, 6, 12, 20})
        for (const auto& screen : screens) {
            const std::string args = "--demo puzzle --pieces " + std::to_string(pieces) +
                                     " --width " + std::to_string(screen.width) + " --height " +
                                     std::to_string(screen.height);
            SCOPED_TRACE(args);
            const RunResult r = RunPlaypacks(args + " --frames 20000 --no-draw --log-events");
            EXPECT_EQ(r.status, 0) << r.output;
            // Shows the count was tapped in play, not just passed as an argument.
            EXPECT_NE(r.output.find("demo: tap " + std::to_string(pieces) + " pieces"),
                      std::string::npos)
                << r.output;
            // The quotes on both sides make the whole number match.
            EXPECT_NE(r.output.find("pieces_placed=\"" + std::to_string(pieces) + "\""),
                      std::string::npos)
                << r.output;
            EXPECT_NE(r.output.find("demo: finished"), std::string::npos) << r.output;
        }
}

TEST(PuzzleDemo, EveryPieceCountIsSolvedWithTapsOnlyAndAWrongPlaceSendsAPieceBack) {
    for (int pieces : {4, 6, 12, 20}) {
        const std::string args = "--demo puzzle --taps --pieces " + std::to_string(pieces);
        SCOPED_TRACE(args);
        const RunResult r = RunPlaypacks(args + " --frames 30000 --no-draw --log-events");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("demo: tap piece 1 to a wrong place"), std::string::npos);
        // Here finding nothing is the pass: one logged drag fails the run.
        EXPECT_EQ(r.output.find("demo: drag"), std::string::npos) << "taps only";
        // The total still equals the piece count, so the wrong tap on piece 1 must not add to it.
        EXPECT_NE(r.output.find("pieces_placed=\"" + std::to_string(pieces) + "\""),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("demo: finished"), std::string::npos) << r.output;
    }
}

}  // namespace
