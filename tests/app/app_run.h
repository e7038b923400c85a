#pragma once
// Runs the whole app in this process, headless, with steps played through the real input path
// by a DemoPlayer, so a test can read the running screens, the store and the mixed sound.
// Each run is a fresh app; a run that reuses a data folder is a restart.
#include <functional>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "autoplay/command_line.h"
#include "autoplay/demo_player.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/app_host.h"
#include "localization/language_manager.h"
#include "packs/home_screen.h"
#include "packs/pack_asset_manager.h"
#include "popups/age_gate_popup.h"
#include "prefs/app_prefs.h"
#include "scenes/app_scenes.h"
#include "shell/basic_popup.h"
#include "shell/screen_controller.h"

struct AppRun {
    std::string dataDir;
    std::vector<std::string> extraArgs;  // e.g. {"--lang", "de"}
    int width = 1024, height = 768;
    int frames = 6000;  // at 60 a second

    // Plays the steps; the exit status (0 when the steps reached Finish).
    int Play(const std::function<void(DemoPlayer&, engine::Runtime&)>& steps) const {
        std::vector<std::string> args = {"playpacks",  "--headless",
                                         "--frames",   std::to_string(frames),
                                         "--width",    std::to_string(width),
                                         "--height",   std::to_string(height),
                                         "--data-dir", dataDir};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        engine::Handle<DemoPlayer> player;
        engine::AppConfig config;
        config.contentDirs = {PLAYPACKS_CONTENT_DIR};
        config.options = AppOptionSpecs();
        config.start = [&](engine::Runtime& runtime, const engine::Options& options) {
            if (!StartApp(runtime, options)) return false;
            player =
                &runtime.scenes().persistentScene().CreateRoot("Run").AddBehaviour<DemoPlayer>();
            steps(*player, runtime);
            return true;
        };
        config.afterFrame = [&](engine::Runtime&) { return player ? player->status() : 0; };
        const int status = engine::RunApp(static_cast<int>(argv.size()), argv.data(), config);
        return status;
    }

    // The app that Play runs.
    static engine::Runtime& Running() { return *engine::Runtime::Current(); }
    static BasicPopup* TopPopup() {
        return ScreenController::ActivePopups(Running()).empty()
                   ? nullptr
                   : ScreenController::ActivePopups(Running()).back().get();
    }
    static bool Shown(const char* popup) {
        const BasicPopup* p = TopPopup();
        return p && p->object().name() == popup &&
               p->currentState() == BasicPopup::PopupState::Active;
    }
    static bool OnScreenWithInput(const char* screen) {
        engine::Runtime* rt = engine::Runtime::Current();
        const engine::InputDispatcher* input = rt ? engine::InputDispatcher::Current(*rt) : nullptr;
        return DemoPlayer::CurrentScreenName() == screen &&
               ScreenController::ActivePopups(Running()).empty() && input && input->enabled();
    }
    static bool NothingOver() {
        return ScreenController::ActivePopups(Running()).empty() &&
               !DemoPlayer::FindAnywhere("PopupDimmer");
    }
    // From Home through the parental gate into the grown-ups' corner.
    static void OpenGrownUpsCorner(DemoPlayer& d) {
        d.WaitUntil(
             "home", [] { return OnScreenWithInput("Home"); }, 60)
            .Tap("grown-ups", [] { return DemoPlayer::FindInScreen("GrownUpsButton"); })
            .WaitUntil("gate", [] { return Shown("AgeGatePopup"); })
            .WaitForInput()
            .Then("answer", AnswerGate);
        d.WaitUntil("corner", [] { return Shown("GrownUpsPopup"); }).WaitForInput();
    }
    // Opens the parental gate's answer: types the digits it asks for.
    static void AnswerGate(DemoPlayer& p) {
        const auto* gate = dynamic_cast<AgeGatePopup*>(TopPopup());
        if (!gate) return p.Fail("no parental gate on top");
        for (char digit : gate->rightAnswer)
            p.Tap(std::string("key ") + digit,
                  [digit] { return DemoPlayer::FindAnywhere(std::string("Key") + digit); });
    }
};
