#pragma once
// A runtime at exactly 60 fps with an in-memory preferences store, the app's dictionary in
// English, a screen controller with its anchors and dimmer, and the popup templates.
// Analytics events are read back from the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/app_harness.h"
#include "audio/sound_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/paint/paint_templates.h"
#include "localization/language_manager.h"
#include "popups/age_gate_popup.h"
#include "popups/popup_templates.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"

class PopupTest : public ::testing::Test, public harness::Driver<PopupTest> {
  protected:
    friend Driver;

    PopupTest() {
        runtime.app().Lend<engine::PreferencesStore>(store.get());
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::Device>(&device);
        harness::StartLanguageAndAnalytics(runtime);
        AppPrefs::Of(runtime).GetInt(
            "rateTryCount");  // the first-start check runs before a case writes
        runtime.scenes().Register(1, "main", [this](engine::Scene& scene) { Build(scene); });
        scene = runtime.scenes().LoadScene(1);
        Step();
    }

    template <class P>
    engine::Handle<P> Open(const char* name) {
        return engine::Handle<BasicPopup>(controller->CreatePopup(name)).As<P>();
    }
    // Opens and lets the slide-in finish.
    template <class P>
    engine::Handle<P> OpenShown(const char* name) {
        engine::Handle<P> p = Open<P>(name);
        StepSeconds(0.7f);
        return p;
    }
    // Presses the button at a path below the popup's object, through the template's wiring.
    static void Press(BasicPopup& popup, const std::string& path) {
        engine::SceneObject* o = popup.object().Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->GetBehaviour<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
    }
    // The analytics lines written so far for one event name.
    std::vector<std::string> Events(const std::string& name) const {
        return harness::AnalyticsEvents(log, name);
    }

    // Declared first so it outlives the runtime, whose tear-down destroys popups that log.
    engine::LogCapture log;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::Device device{"English"};
    engine::Runtime runtime{7};
    engine::Scene* scene = nullptr;
    engine::Handle<ScreenController> controller;

  private:
    void Build(engine::Scene& s) {
        engine::SceneObject& root = s.CreateRoot("Root");
        ui::RectOf(root).SetSizeOffset({2731, 2048});
        auto& c = root.AddBehaviour<ScreenController>();
        c.centerScreenPosition = harness::Anchor(root, "Center", {0, 0, 0});
        c.upScreenPosition = harness::Anchor(root, "Up", {0, 2048, 0});
        harness::AddDimmer(root, c);
        c.popupTemplates = {
            AgeGatePopupTemplate(), InfoPopupTemplate(),          RatePopupTemplate(),
            ExitPopupTemplate(),    GrownUpsPopupTemplate(),      LicencesPopupTemplate(),
            ThanksPopupTemplate(),  KeptPaintingsPopupTemplate(), KeptPacksPopupTemplate()};
        controller = &c;
    }
};
