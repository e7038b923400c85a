/*
 * Builds templates for two plain screens and a popup. Each function returns a template whose
 * lambda adds a behaviour and a few widgets to the root object it is given. The buttons act on the
 * behaviour of their own root, so home leads to the second screen, the second screen leads back to
 * Home, and a popup can open another by name. Those targets are plain strings, so renaming a
 * template means changing them as well.
 */
#include "tests/support/spine_templates.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/ui_build.h"

namespace {

using Dir = ScreenController::Direction;

// Gives the button itself an empty text and lays a separate Label child over its whole area, so
// the caption takes the label look in white whatever the button's colour.
engine::Button& LabelledButton(engine::SceneObject& parent, const char* name, ui::Place place,
                               const char* label, engine::Color color, std::function<void()> fn) {
    engine::Button& b = ui::Button(parent, name, place, "", std::move(fn), color);
    ui::Text(b.object(), "Label", ui::Place::Fill(), label, ui::look::kLabel, ui::look::kWhite);
    return b;
}

}  // namespace

engine::TemplateRef SpineHomeTemplate(const char* name) {
    return engine::MakeTemplate(name, [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<BasicScreen>();
        // The button below names only the exit; this preset decides where it leads and which way
        // the slide goes. The second screen's preset uses the opposite direction, so going back
        // mirrors going forward.
        screen.screenChangePresets = {{ScreenExit::Next, {"SecondScreen", Dir::left}}};
        ui::Text(root, "Title", ui::Place::At({0.5f, 1}, {0, -240}, {1800, 200}), "playpacks",
                 ui::look::kTitle);
        // The callbacks keep a handle and test it before use, so a click does nothing once the
        // screen is gone.
        engine::Handle<BasicScreen> self(&screen);
        LabelledButton(root, "NextScreen", ui::Place::Center({-450, -100}, {700, 260}), "Next",
                       {0.95f, 0.45f, 0.3f, 1}, [self] {
                           if (self) self->ChangeScreen(ScreenExit::Next);
                       });
        LabelledButton(root, "OpenPopup", ui::Place::Center({450, -100}, {700, 260}), "Popup",
                       {0.3f, 0.6f, 0.95f, 1}, [self] {
                           if (self) self->SpawnPopup("SpinePopupA");
                       });
    });
}

engine::TemplateRef SpineSecondTemplate() {
    return engine::MakeTemplate("SecondScreen", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<BasicScreen>();
        screen.screenChangePresets = {
            {ScreenExit::Back, {"Home", Dir::right}}};  // back to whatever stands as Home
        ui::Panel(root, "Tint", ui::Place::Fill(), {0.85f, 0.95f, 0.85f, 1});
        engine::Handle<BasicScreen> self(&screen);
        LabelledButton(root, "Back", ui::Place::At({0, 1}, {260, -260}, {320, 220}), "Back",
                       {0.4f, 0.75f, 0.4f, 1}, [self] {
                           if (self) self->ChangeScreen(ScreenExit::Back);
                       });
    });
}

engine::TemplateRef SpinePopupTemplate(const char* name, const char* next) {
    // A null next becomes an empty string here, since a std::string must not be built from a null
    // pointer. The lambda keeps its own copy because it may run long after the caller's text has
    // gone.
    std::string nextName = next ? next : "";
    return engine::MakeTemplate(name, [nextName](engine::SceneObject& root) {
        // Sets only a size, where the screens also stretch their anchors to the corners of the
        // parent.
        ui::RectOf(root).SetSizeOffset({1400, 1000});
        auto& popup = root.AddBehaviour<BasicPopup>();
        ui::Panel(root, "Card", ui::Place::Fill(), ui::look::kWhite);
        engine::Handle<BasicPopup> self(&popup);
        LabelledButton(root, "Close", ui::Place::At({1, 1}, {-40, -40}, {200, 200}), "X",
                       {0.9f, 0.35f, 0.35f, 1}, [self] {
                           if (self) self->Close(false);
                       });
        // Without a next name the popup ends the chain and has only its Close button.
        if (!nextName.empty())
            LabelledButton(root, "Another", ui::Place::Center({0, -150}, {700, 240}), "Another",
                           {0.55f, 0.4f, 0.9f, 1}, [self, nextName] {
                               if (self) self->SpawnPopup(nextName);
                           });
    });
}
