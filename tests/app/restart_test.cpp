// The app starts, plays a game's demo to its end screen and stops, twice in one process: each
// runtime is a fresh app, so nothing of the first run is left for the second.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app_run.h"
#include "autoplay/demos.h"
#include "engine/core/log.h"
#include "run_helpers.h"

namespace {

std::optional<DemoEntry> FindDemo(const std::string& name) {
    for (const DemoEntry& entry : Demos())
        if (entry.name == name) return entry;
    return std::nullopt;
}

int Count(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == text ? 1 : 0;
    return n;
}

TEST(Restart, TwoRunsInOneProcessEachPlayADemoFromAFreshStart) {
    const std::optional<DemoEntry> demo = FindDemo("differences");
    ASSERT_TRUE(demo);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        TempDir data("pp-restart-" + std::to_string(run));
        AppRun app;
        app.dataDir = data.str();
        app.extraArgs = {"--log-events"};
        engine::LogCapture log;
        const int status =
            app.Play([demo](DemoPlayer& d, engine::Runtime&) { demo->script(d, DemoOptions{}); });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Count(log, "demo: finished"), 1);
        // A fresh data folder each run: the store is new, and the first home is the start's.
        EXPECT_EQ(Count(log, "Creating new AppPrefs."), 1);
        EXPECT_EQ(Count(log,
                        "analytics: home_screen interacted_with_objects=\"false\" "
                        "app_starting=\"true\""),
                  1);
        EXPECT_EQ(Count(log, "analytics: game_errors"), 1);
    }
}

}  // namespace
