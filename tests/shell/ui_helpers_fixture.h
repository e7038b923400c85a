/*
 * Gives the UI helper tests a loaded scene in which pointer, key and popup behaviour can be driven
 * by stepping frames. The harness driver supplies the stepping and works on the runtime and input
 * held here, while tests build their own objects under the scene or the controller.
 */
#pragma once
// A runtime at 60 frames per second with input, the UI input dispatcher and a screen
// controller whose popup list holds one plain popup "Plain".
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/ui/rect_transform.h"
#include "shell/basic_popup.h"
#include "shell/screen_controller.h"
#include "tests/support/app_harness.h"

class UiHelpersTest : public ::testing::Test,
                      public harness::Driver<UiHelpersTest, harness::InputFrames::Fresh> {
  protected:
    // Driver is the base class that takes this class as its template argument; friendship lets it
    // reach the protected members below.
    friend Driver;

    UiHelpersTest() {
        runtime.app().Lend<engine::Input>(&input);
        runtime.scenes().Register(0, "test", [](engine::Scene&) {});
        scene = runtime.scenes().LoadScene(0);
        scene->CreateRoot("EventSystem").AddBehaviour<engine::InputDispatcher>();
        engine::SceneObject& holder = scene->CreateRoot("ScreenController");
        holder.AddBehaviour<engine::RectTransform>();
        controller = &holder.AddBehaviour<ScreenController>();
        // CreatePopup finds this template by its name, so tests must ask for exactly "Plain".
        controller->popupTemplates = {engine::MakeTemplate("Plain", [](engine::SceneObject& r) {
            r.AddBehaviour<engine::RectTransform>();
            r.AddBehaviour<BasicPopup>();
        })};
    }
    // Empties the list of active popups while the runtime it is looked up through still exists.
    ~UiHelpersTest() override { ScreenController::ActivePopups(runtime).clear(); }

    // Creates a child that has a RectTransform, for helpers that work on UI elements.
    engine::SceneObject& Ui(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& o = parent.CreateChild(name);
        o.AddBehaviour<engine::RectTransform>();
        return o;
    }

    engine::Runtime runtime{1};
    engine::Input input;
    engine::Scene* scene = nullptr;
    ScreenController* controller = nullptr;
};
