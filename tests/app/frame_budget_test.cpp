// The countable efficiency budgets of the real app, played headless through the real input
// path: a screen with nothing moving renders no frames at all, while Home, whose snow never
// stops, renders each one; every screen the demos visit draws in at most 20 calls.
// (Texture memory: engine/render/texture_memory_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/command_line.h"
#include "autoplay/demo_player.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/app_host.h"
#include "engine/render/renderer.h"
#include "run_helpers.h"
#include "scenes/app_scenes.h"
#include "shell/screen_controller.h"

namespace {

constexpr int kDone = 99;  // the run's status once the frames are counted
constexpr int kSettle = 120;
constexpr int kCounted = 300;

// Plays the memory demo until `screen` takes input, holds it there for kSettle frames and
// returns how many of the next kCounted frames were rendered (-1 when it never got there).
long FramesRenderedWhileHeld(const std::string& screen, const std::string& extra = "") {
    TempDir data("pp-frame-budget");
    std::vector<std::string> args = {"playpacks", "--headless", "--frames",   "6000",    "--width",
                                     "683",       "--height",   "512",        "--lang",  "en",
                                     "--demo",    "memory",     "--data-dir", data.str()};
    if (!extra.empty()) args.push_back(extra);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    long frame = 0, heldAt = -1, drawnBefore = -1, rendered = -1;
    engine::AppConfig config;
    config.contentDirs = {PLAYPACKS_CONTENT_DIR};
    config.options = AppOptionSpecs();
    config.start = StartApp;
    config.afterFrame = [&](engine::Runtime& runtime) {
        ++frame;
        const long drawn = runtime.app().Find<engine::Renderer>()->screenFramesDrawn();
        if (heldAt < 0) {
            const auto* dispatcher = engine::InputDispatcher::Current(runtime);
            if (DemoPlayer::CurrentScreenName() != screen || !dispatcher || !dispatcher->enabled())
                return 0;
            if (engine::SceneObject* demo = runtime.scenes().persistentScene().FindRoot("Demo"))
                if (auto* player = demo->GetBehaviour<DemoPlayer>()) player->SetEnabled(false);
            heldAt = frame;
        }
        if (frame == heldAt + kSettle) drawnBefore = drawn;
        if (frame < heldAt + kSettle + kCounted) return 0;
        rendered = drawn - drawnBefore;
        return kDone;
    };
    const int status = engine::RunApp(static_cast<int>(argv.size()), argv.data(), config);
    return status == kDone ? rendered : -1;
}

TEST(FrameBudget, AStillScreenRendersNothingAndSnowRendersEveryFrame) {
    struct Case {
        const char* screen;
        const char* extra;
        long rendered;
    };
    // With calm motion there is no snow and no wiggle: Home, left alone, renders nothing.
    for (const Case& c : {Case{"MemoryOptions", "", 0}, Case{"Home", "", kCounted},
                          Case{"Home", "--calm", 0}, Case{"GameSelect", "--calm", 0}})
        EXPECT_EQ(FramesRenderedWhileHeld(c.screen, c.extra), c.rendered)
            << c.screen << " " << c.extra;
}

// The most draw calls of a rendered frame on each screen the demo visits, while the screen
// takes input with no popup over it.
std::map<std::string, int> DrawCallsPerScreen(const std::string& demo) {
    TempDir data("pp-draw-calls");
    std::vector<std::string> args = {"playpacks", "--headless", "--width",    "1024",
                                     "--height",  "768",        "--lang",     "en",
                                     "--demo",    demo,         "--data-dir", data.str()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::map<std::string, int> most;
    long drawnBefore = 0;
    engine::AppConfig config;
    config.contentDirs = {PLAYPACKS_CONTENT_DIR};
    config.options = AppOptionSpecs();
    config.start = StartApp;
    config.afterFrame = [&](engine::Runtime& runtime) {
        const auto* renderer = runtime.app().Find<engine::Renderer>();
        const long drawn = renderer->screenFramesDrawn();
        const auto* dispatcher = engine::InputDispatcher::Current(runtime);
        if (drawn > drawnBefore && dispatcher && dispatcher->enabled() &&
            ScreenController::ActivePopups(runtime).empty()) {
            int& calls = most[DemoPlayer::CurrentScreenName()];
            calls = std::max(calls, renderer->drawCallsLastFrame());
        }
        drawnBefore = drawn;
        return AfterAppFrame(runtime);
    };
    const int status = engine::RunApp(static_cast<int>(argv.size()), argv.data(), config);
    if (status != 0) return {};
    return most;
}

struct DemoScreens {
    const char* demo;
    std::vector<std::string> screens;  // each must be seen, so the check cannot pass empty
    friend void PrintTo(const DemoScreens& d, std::ostream* out) { *out << d.demo; }
};

class DrawCalls : public ::testing::TestWithParam<DemoScreens> {};

TEST_P(DrawCalls, EveryScreenTheDemoVisitsDrawsInAtMostTwentyCalls) {
    constexpr int kMostCalls = 20;
    const DemoScreens& c = GetParam();
    const std::map<std::string, int> most = DrawCallsPerScreen(c.demo);
    for (const std::string& screen : c.screens)
        EXPECT_TRUE(most.count(screen)) << c.demo << " never showed " << screen;
    for (const auto& [screen, calls] : most)
        EXPECT_LE(calls, kMostCalls) << c.demo << ": " << screen;
}

INSTANTIATE_TEST_SUITE_P(
    Demos, DrawCalls,
    ::testing::Values(
        DemoScreens{"puzzle", {"Home", "GameSelect", "PuzzleOptions", "Puzzle", "PuzzleEnd"}},
        DemoScreens{"paint", {"Home", "GameSelect", "PaintOptions", "GamePaint"}},
        DemoScreens{"memory", {"Home", "GameSelect", "MemoryOptions", "Memory", "MemoryEnd"}},
        DemoScreens{"differences",
                    {"Home", "GameSelect", "DifferencesOptions", "Differences", "DifferencesEnd"}}),
    [](const ::testing::TestParamInfo<DemoScreens>& info) { return std::string(info.param.demo); });

}  // namespace
