// The countable efficiency budgets of the real app, played headless through the real input
// path: a screen with nothing moving renders no frames at all, while Home, whose snow never
// stops, renders each one. (Texture memory: engine/render/texture_memory_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/app_host.h"
#include "engine/render/renderer.h"
#include "run_helpers.h"
#include "scenes/app_scenes.h"
#include "shell/demo_player.h"

namespace {

constexpr int kDone = 99;  // the run's status once the frames are counted
constexpr int kSettle = 120;
constexpr int kCounted = 300;

// Plays the memory demo until `screen` takes input, holds it there for kSettle frames and
// returns how many of the next kCounted frames were rendered (-1 when it never got there).
long FramesRenderedWhileHeld(const std::string& screen) {
    TempDir data("pp-frame-budget");
    std::vector<std::string> args = {"playpacks", "--headless", "--frames",   "6000",    "--width",
                                     "683",       "--height",   "512",        "--lang",  "en",
                                     "--demo",    "memory",     "--data-dir", data.str()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    long frame = 0, heldAt = -1, drawnBefore = -1, rendered = -1;
    engine::AppConfig config;
    config.contentDirs = {PLAYPACKS_CONTENT_DIR};
    config.options = AppOptionSpecs();
    config.start = StartApp;
    config.afterFrame = [&](engine::Runtime& runtime) {
        ++frame;
        const long drawn = runtime.Service<engine::Renderer>()->screenFramesDrawn();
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
        long rendered;
    };
    for (const Case& c : {Case{"MemoryOptions", 0}, Case{"Home", kCounted}})
        EXPECT_EQ(FramesRenderedWhileHeld(c.screen), c.rendered) << c.screen;
}

}  // namespace
