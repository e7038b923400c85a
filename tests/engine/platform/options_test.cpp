/*
 * Checks the command line parser through parsed options, error messages and the help text. The
 * parsing tests go through Parse, which adds the program name and two app options to the
 * arguments, so engine and app options are read together.
 */
#include "engine/platform/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Takes the list by value because it puts the program name in front, where argv[0] is expected.
// "demo" needs a value, while "log-events" is a bare flag.
ParseOutcome Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "playpacks");
    return ParseOptions(static_cast<int>(args.size()), args.data(),
                        {{"demo", "GAME", "play a game"}, {"log-events", "", "log events"}});
}

TEST(Options, ReadsEngineAndAppOptions) {
    // Mixes both spellings of a value, "--frames 120" and "--seed=7".
    auto r = Parse({"--headless", "--frames", "120", "--seed=7", "--data-dir", "/tmp/d", "--demo",
                    "memory", "--log-events"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->seedGiven);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->Get("demo"), "memory");
    EXPECT_TRUE(r.options->Has("log-events"));
    EXPECT_FALSE(r.options->Has("pack"));
    EXPECT_FALSE(r.options->version);
    EXPECT_TRUE(Parse({"--version"}).options->version);
}

TEST(Options, RejectsBadInputWithAClearMessage) {
    // Each message is searched for as a part of the error, so the text around it may change.
    // "--screenshot-every 10" is well formed but fails without its companion option.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--nope"}, "unknown option --nope"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"stray"}, "unexpected argument"},
        {{"--screenshot-every", "10"}, "needs --screenshot-dir"},
        {{"--content="}, "non-empty value"},
    };
    for (const auto& [args, message] : cases) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    }
}

TEST(Options, HelpListsEveryOption) {
    const auto text = HelpText("playpacks", {{"demo", "GAME", "play a game"}});
    // Walks the engine's own list, so an option added there is checked without a change here.
    for (const auto& s : EngineOptionSpecs())
        EXPECT_NE(text.find("--" + s.name), std::string::npos);
    EXPECT_NE(text.find("--demo GAME"), std::string::npos);
}

}  // namespace
}  // namespace engine
