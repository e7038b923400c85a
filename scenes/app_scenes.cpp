#include "scenes/app_scenes.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "scenes/demos.h"
#include "scenes/layout_tour.h"
#include "scenes/main_scene.h"
#include "scenes/splash_scene.h"
#include "shell/analytics_controller.h"
#include "shell/app_prefs.h"
#include "shell/demo_player.h"
#include "shell/layout_watch.h"
#include "shell/monkey_player.h"

std::vector<engine::OptionSpec> AppOptionSpecs() {
    return {
        {"log-events", "", "also write every analytics event as a log line"},
        {"demo", "GAME", "play a game from the home screen to its end, as a child would"},
        {"pack", "ID", "with --demo: the pack to play (default natal)"},
        {"picture", "N", "with --demo: the picture to play, from 1"},
        {"layout", "N", "with --demo memory: the board layout, from 1"},
        {"monkey", "EVENTS", "send that many random inputs (use --seed); fail on errors or stalls"},
        {"check-layout", "",
         "visit every screen and popup at the window's size and report what does not fit"},
        {"contact-sheet", "FILE", "with --check-layout: also write every screen on one PNG page"},
    };
}

namespace {

bool ParseIndex(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 1 || v > 100) return false;
    out = static_cast<int>(v);
    return true;
}

// Queues the named demo on a player that outlives the scenes; false for an unknown name.
bool StartDemo(engine::Runtime& runtime, const engine::Options& options) {
    const std::string name = options.Get("demo");
    DemoOptions demo;
    demo.pack = options.Get("pack", demo.pack);
    if ((options.Has("picture") && !ParseIndex(options.Get("picture"), demo.picture)) ||
        (options.Has("layout") && !ParseIndex(options.Get("layout"), demo.layout))) {
        engine::LogError("--picture and --layout take a number from 1");
        return false;
    }
    std::string known;
    for (const DemoEntry& entry : Demos()) {
        if (entry.name == name) {
            auto& player =
                runtime.scenes().persistentScene().CreateRoot("Demo").AddBehaviour<DemoPlayer>();
            entry.script(player, demo);
            return true;
        }
        known += " " + entry.name;
    }
    engine::LogError("Unknown demo \"" + name + "\"; known:" + (known.empty() ? " none" : known));
    return false;
}

engine::Handle<MonkeyPlayer>& RunningMonkey() {
    static engine::Handle<MonkeyPlayer> monkey;
    return monkey;
}

// Starts the monkey before the first scene, so it also watches start-up.
bool StartMonkey(engine::Runtime& runtime, const engine::Options& options) {
    char* end = nullptr;
    const std::string text = options.Get("monkey");
    const long events = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || events < 1) {
        engine::LogError("--monkey takes a number of events from 1");
        return false;
    }
    auto& monkey =
        runtime.scenes().persistentScene().CreateRoot("Monkey").AddBehaviour<MonkeyPlayer>();
    monkey.Begin(events, options.seedGiven ? options.seed : 1);
    RunningMonkey() = &monkey;
    return true;
}

engine::Handle<DemoPlayer>& RunningDemo() {
    static engine::Handle<DemoPlayer> demo;
    return demo;
}

engine::Handle<LayoutWatch>& RunningLayoutWatch() {
    static engine::Handle<LayoutWatch> watch;
    return watch;
}

// Plays every game and opens the popups, holding at each new screen to look it over.
void StartLayoutCheck(engine::Runtime& runtime, const engine::Options& options) {
    engine::Scene& persistent = runtime.scenes().persistentScene();
    auto& watch = persistent.CreateRoot("LayoutWatch").AddBehaviour<LayoutWatch>();
    watch.contactSheet = options.Get("contact-sheet");
    auto& player = persistent.CreateRoot("Demo").AddBehaviour<DemoPlayer>();
    player.chainDemos = true;
    player.holdWhile = [w = engine::Handle<LayoutWatch>(&watch)] { return w && w->holding(); };
    QueueLayoutTour(player, DemoOptions{});
    RunningLayoutWatch() = &watch;
    RunningDemo() = &player;
}

}  // namespace

bool StartApp(engine::Runtime& runtime, const engine::Options& options) {
    AnalyticsController::Of(runtime).logEvents = options.Has("log-events");
    AppPrefs::Of(runtime).CheckVersion();
    runtime.scenes().Register(kSplashSceneIndex, "Splash", BuildSplashScene);
    runtime.scenes().Register(kMainSceneIndex, "Main",
                              [](engine::Scene& scene) { BuildMainScene(scene); });
    if (options.Has("monkey") && !StartMonkey(runtime, options)) return false;
    if (!runtime.scenes().LoadScene(kSplashSceneIndex)) return false;
    if (options.Has("check-layout")) {
        if (options.Has("demo") || options.Has("monkey")) {
            engine::LogError(
                "--check-layout plays its own way through the app: no --demo or --monkey");
            return false;
        }
        StartLayoutCheck(runtime, options);
        return true;
    }
    if (options.Has("demo")) {
        if (!StartDemo(runtime, options)) return false;
        RunningDemo() =
            runtime.scenes().persistentScene().FindRoot("Demo")->GetBehaviour<DemoPlayer>();
    }
    return true;
}

int AfterAppFrame(engine::Runtime&) {
    if (const MonkeyPlayer* monkey = RunningMonkey().get()) return monkey->status();
    const DemoPlayer* demo = RunningDemo().get();
    if (const LayoutWatch* watch = RunningLayoutWatch().get();
        watch && demo && demo->status() == 0 && demo->finished())
        return watch->Finish();
    if (demo) return demo->status();
    return 0;
}
