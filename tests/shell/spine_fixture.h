/*
 * Sets up the world that the shell tests step through. The constructor sizes the camera and input,
 * lends both to the app, adds the dispatcher and loads a scene whose content comes from Build,
 * which also fills the controller and dimmer handles. Tests then advance time with Step from the
 * harness driver.
 */
#pragma once
// A runtime at exactly 60 fps with a screen controller, its five anchors, a dimmer, the stand-in
// screens and popups, and an input dispatcher.
#include <string>

#include "../support/app_harness.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"
#include "tests/support/spine_templates.h"

// The scene callback captures this and writes to the members, so the object must stay where it was
// built.
class SpineFixture : public harness::Driver<SpineFixture, harness::InputFrames::Fresh> {
  public:
    SpineFixture() {
        camera.SetScreenSize(1024, 768);
        input.SetScreen(1024, 768, 160);
        runtime.app().Lend<engine::Camera>(&camera);
        runtime.app().Lend<engine::Input>(&input);
        runtime.scenes()
            .persistentScene()
            .CreateRoot("Events")
            .AddBehaviour<engine::InputDispatcher>();
        // Registering comes first, because LoadScene finds the builder by the same number, 1.
        runtime.scenes().Register(1, "main", [this](engine::Scene& scene) { Build(scene); });
        runtime.scenes().LoadScene(1);
    }
    engine::InputDispatcher* dispatcher() { return engine::InputDispatcher::Current(runtime); }

    engine::Runtime runtime{1};
    engine::Camera camera;
    engine::Input input;
    // Both handles are empty until Build has run.
    engine::Handle<ScreenController> controller;
    engine::Handle<engine::UIImage> dimmer;

  private:
    void Build(engine::Scene& scene) {
        engine::SceneObject& root = scene.CreateRoot("Root");
        // The root is as wide and high as the anchors are far out, so a screen waiting at a side
        // anchor lies just outside it.
        ui::RectOf(root).SetSizeOffset({2048, 2048});
        auto& c = root.AddBehaviour<ScreenController>();
        harness::AddSideAnchors(root, c, 2048);
        c.upScreenPosition = harness::Anchor(root, "Up", {0, 2048, 0});
        c.downScreenPosition = harness::Anchor(root, "Down", {0, -2048, 0});
        auto& d = harness::AddDimmer(root, c);
        // Screens and popups are requested by these names; the tests for missing templates rely on
        // "Nowhere" not being among them.
        c.screenTemplates = {SpineHomeTemplate("Home"), SpineSecondTemplate()};
        c.popupTemplates = {SpinePopupTemplate("SpinePopupA", "SpinePopupB"),
                            SpinePopupTemplate("SpinePopupB", nullptr)};
        controller = &c;
        dimmer = &d;
    }
};
