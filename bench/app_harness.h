#pragma once
// The whole app run in-process as the program runs it headless (offscreen GL on the machine's
// driver, the bundled content, a fresh data folder), for benchmarks of real screens.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "autoplay/command_line.h"
#include "autoplay/demo_player.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/frame_services.h"
#include "engine/render/renderer.h"
#include "scenes/app_scenes.h"

class AppHarness {
  public:
    // demo: a --demo name that walks the screens, or empty to stay on Home. Without `draw`
    // frames are collected but not drawn (no GL call after the start).
    explicit AppHarness(const std::string& demo, bool draw = true) {
        static std::atomic<int> runs{0};
        data_ = std::filesystem::temp_directory_path() /
                ("pp-bench-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(data_);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Options o;
        o.headless = true;
        o.noDraw = !draw;
        o.contentDir = PLAYPACKS_CONTENT_DIR;
        if (!demo.empty()) o.extra["demo"] = demo;
        services_ = engine::FrameServices::Create(runtime_, o, data_, "bench");
        ok_ = services_ && StartApp(runtime_, o);
    }
    ~AppHarness() {
        services_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    bool ok() const { return ok_; }
    engine::Runtime& runtime() { return runtime_; }

    // One frame as the program runs it: events, update, draw and present.
    void Step() {
        services_->PumpEvents(frame_);
        runtime_.RunFrame(1.0 / 60.0);
        services_->EndFrame(1.0 / 60.0);
        ++frame_;
    }

    bool Interactive(const std::string& screen) {
        auto* dispatcher = engine::InputDispatcher::Current(runtime_);
        return DemoPlayer::CurrentScreenName() == screen && dispatcher && dispatcher->enabled();
    }

    // Steps until the screen is shown and takes input, then stops the demo there and lets the
    // screen settle; false when it never got there.
    bool ReachAndHold(const std::string& screen, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !Interactive(screen); ++i) {
            if (runtime_.quitRequested()) return false;
            Step();
        }
        if (!Interactive(screen)) return false;
        if (engine::SceneObject* d = runtime_.scenes().persistentScene().FindRoot("Demo"))
            if (auto* player = d->GetBehaviour<DemoPlayer>()) player->SetEnabled(false);
        for (int i = 0; i < 120; ++i) Step();  // entry animations finish
        return true;
    }

    bool rendered() const { return services_->renderedThisFrame(); }
    const engine::DrawList& drawList() const { return services_->drawList(); }
    double redrawnShare() {
        auto* r = runtime_.app().Find<engine::Renderer>();
        return r ? r->redrawnShareLastFrame() : -1;
    }

    int drawCalls() {
        auto* r = runtime_.app().Find<engine::Renderer>();
        return r ? r->drawCallsLastFrame() : -1;
    }

  private:
    engine::Runtime runtime_{1};
    std::filesystem::path data_;
    std::unique_ptr<engine::FrameServices> services_;
    long frame_ = 0;
    bool ok_ = false;
};

// The app held on `screen` for a benchmark of it, made on the first call. The app's first
// runtime holds for the whole process, so there is one app per process: run one screen per
// process with --benchmark_filter. Null, with the benchmark skipped, when the app did not
// reach that screen.
inline AppHarness* AppHeldOn(benchmark::State& state, const char* demo, const char* screen,
                             bool draw) {
    static std::unique_ptr<AppHarness> app;
    static std::string held;
    if (!app) {
        app = std::make_unique<AppHarness>(demo, draw);
        if (app->ok() && app->ReachAndHold(screen)) held = screen;
    }
    if (held != screen) {
        state.SkipWithError((std::string("did not reach ") + screen +
                             " (one screen per process: use --benchmark_filter)")
                                .c_str());
        return nullptr;
    }
    return app.get();
}
