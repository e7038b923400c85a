#pragma once
// The set-up the app's screen and popup tests share: frames stepped at exactly 60 fps, a screen
// controller's anchors and dimmer, a stand-in home, and the log read back for sounds and
// analytics events.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "localization/language_manager.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "shell/ui_behaviour.h"
#include "shell/ui_build.h"

namespace harness {

// Runs frames of 1/60 s; with an input, each frame starts a fresh input frame as the app's does.
inline void StepFrames(engine::Runtime& runtime, int frames, engine::Input* input = nullptr) {
    for (int i = 0; i < frames; ++i) {
        if (input) input->BeginFrame();
        runtime.RunFrame(1.0 / 60.0);
    }
}

inline int Frames(float seconds) {
    return static_cast<int>(seconds * 60 + 0.5f);
}

// One frame in which the back key is pressed and released.
inline void StepWithBackKey(engine::Runtime& runtime, engine::Input& input) {
    input.BeginFrame();
    input.KeyDown(engine::Key::Escape);
    input.KeyUp(engine::Key::Escape);
    runtime.RunFrame(1.0 / 60.0);
}

inline engine::SceneObject* Anchor(engine::SceneObject& root, const char* name, engine::Vec3 at) {
    engine::SceneObject& o = root.CreateChild(name);
    o.SetLocalPosition(at);
    return &o;
}

// The centre anchor and the two a screen slides in from or out to, a screen width away.
inline void AddSideAnchors(engine::SceneObject& root, ScreenController& c, float width) {
    c.centerScreenPosition = Anchor(root, "Center", {0, 0, 0});
    c.leftScreenPosition = Anchor(root, "Left", {-width, 0, 0});
    c.rightScreenPosition = Anchor(root, "Right", {width, 0, 0});
}

// The dimmer behind popups, hidden until one opens.
inline engine::UIImage& AddDimmer(engine::SceneObject& root, ScreenController& c) {
    auto& d = ui::Panel(root, "Dimmer", ui::Place::Fill(), {0, 0, 0, 0.6f});
    d.object().SetActive(false);
    c.popupDimmer = &d.object();
    c.popupDimmerImage = &d;
    return d;
}

// A full-screen home with no ways out of its own: a test leaves it with SlideTo.
inline engine::TemplateRef HomeStandIn() {
    return engine::MakeTemplate("Home", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        root.AddBehaviour<BasicScreen>();
    });
}

// Slides the current screen to the named one, to the left, handing it `args`.
inline void SlideTo(ScreenController& c, const std::string& screen, ScreenArgs args = {}) {
    if (BasicScreen* current = c.currentScreen())
        current->SlideTo({screen, ScreenController::Direction::left}, args);
}

// Whether a fixture's frames start a fresh input frame, as the app's do.
enum class InputFrames { None, Fresh };

// What every screen test does with its runtime: steps frames, looks at the current screen and
// opens one. A fixture derives from Driver<itself> and holds a `runtime` (and an `input` with
// InputFrames::Fresh); one that keeps them protected names its Driver a friend.
template <class Fixture, InputFrames kInput = InputFrames::None>
class Driver {
  public:
    void Step(int frames = 1) {
        if constexpr (kInput == InputFrames::Fresh)
            StepFrames(fixture().runtime, frames, &fixture().input);
        else
            StepFrames(fixture().runtime, frames);
    }
    void StepSeconds(float seconds) { Step(Frames(seconds)); }
    void StepWithBackKey() requires(kInput == InputFrames::Fresh) {
        harness::StepWithBackKey(fixture().runtime, fixture().input);
    }

    BasicScreen* Current() {
        ScreenController* c = ScreenController::Of(fixture().runtime);
        return c ? c->currentScreen() : nullptr;
    }
    std::string ScreenName() {
        BasicScreen* s = Current();
        return s ? s->object().name() : "";
    }
    // Slides from the current screen to the named one, handing it `args`, lets the slide end
    // and returns the screen as an S (null when it is not one).
    template <class S>
    S* Open(const std::string& screen, ScreenArgs args = {}) {
        if (ScreenController* c = ScreenController::Of(fixture().runtime))
            SlideTo(*c, screen, args);
        StepSeconds(0.7f);  // a screen change's 0.6 s and a little
        return dynamic_cast<S*>(Current());
    }
    // Makes the named screen the current one at once, in the middle, without a slide.
    BasicScreen* Show(const std::string& screen, ScreenArgs args = {}) {
        ScreenController* c = ScreenController::Of(fixture().runtime);
        if (!c) return nullptr;
        BasicScreen* s = c->CreateScreen(screen, {0, 0, 0}, args);
        c->SetCurrentScreen(s);
        return s;
    }

  private:
    Fixture& fixture() { return static_cast<Fixture&>(*this); }
};

// No sound clips are registered in the tests, so each play leaves one warning naming it.
inline int SoundPlays(const engine::LogCapture& log, const std::string& sound) {
    const std::string text = "Missing sound \"" + sound + "\".";
    return static_cast<int>(
        std::count_if(log.lines().begin(), log.lines().end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Warning && l.text == text;
        }));
}

// The analytics lines written so far for one event name.
inline std::vector<std::string> AnalyticsEvents(const engine::LogCapture& log,
                                                const std::string& name) {
    std::vector<std::string> out;
    const std::string prefix = "analytics: " + name;
    for (const auto& l : log.lines())
        if (l.text == prefix || l.text.rfind(prefix + " ", 0) == 0) out.push_back(l.text);
    return out;
}

// The pack asset manager, with the app's own fallback picture.
inline PackAssetManager& AddPackManager(engine::Scene& s) {
    auto& manager = s.CreateRoot("PackAssetManager").AddBehaviour<PackAssetManager>();
    manager.missingSprite = ui::Sprite("ui/common/missing_sprite");
    return manager;
}

// A canvas like the app's: a UI root holding the screen controller, its side anchors a 4:3
// screen's width apart. The caller gives it its templates.
inline ScreenController& AddScreenController(engine::Scene& s) {
    engine::SceneObject& root = s.CreateRoot("Canvas");
    ui::RectOf(root);
    root.AddBehaviour<engine::UIRoot>();
    auto& c = root.AddBehaviour<ScreenController>();
    AddSideAnchors(root, c, 2731);
    return c;
}

// The dictionary loaded as at start-up, and analytics events written to the log; call it once
// the runtime has its services (the dictionary is read through them).
inline void StartLanguageAndAnalytics(engine::Runtime& runtime) {
    LanguageManager::Of(runtime).Init();
    AnalyticsController::Of(runtime).logEvents = true;
}

}  // namespace harness
