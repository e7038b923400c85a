/*
 * Builds the rest screen's object tree in code: a full-size root carrying RestScreen, then the
 * backdrop, drifting stars, a sleeping moon and one button. That button calls GrownUpsButton on
 * the screen, whose later Back exit follows the preset given here. Backdrop and moon are no
 * raycast targets, which leaves touches to the button.
 */
#include "games/rest/rest_template.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ambient_motion.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/rest/rest_screen.h"
#include "shell/button_kit.h"
#include "shell/ui_build.h"

namespace {

using Dir = ScreenController::Direction;

// Stars that come and go slowly all over the sky, drifting a little.
void Stars(engine::SceneObject& root) {
    engine::SceneObject& o = ui::Rect(root, "Stars", ui::Place::Center({0, 200}, {0, 0}));
    auto& fx = o.AddBehaviour<engine::ParticleSystem>();
    fx.sprite = ui::Sprite("ui/particles/star");
    engine::ParticleSettings& s = fx.settings();
    s.duration = 8;
    s.looping = true;
    s.playOnAwake = true;
    s.rateOverTime = 3;
    s.shape = engine::EmitterShape::Box;
    s.boxSize = {2600, 1500};
    s.startSpeed = {8, 30};
    s.startLifetime = {4, 7};
    s.startSize = {40, 90};
    s.startRotation = {-30, 30};
    s.angularVelocity = {-10, 10};
    s.startColorA = {1, 0.92f, 0.55f, 1};
    s.startColorB = {0.85f, 0.9f, 1, 1};
    s.colorOverLifetimeStart = {1, 1, 1, 0.2f};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    // A star grows from 0.2 to full size in the first 0.3 of its life and ends at 0.6, by when its
    // opacity has gone from 0.2 to 0, so it does not vanish abruptly.
    s.sizeOverLifetime = engine::AnimationCurve(
        {engine::Keyframe{0, 0.2f}, engine::Keyframe{0.3f, 1}, engine::Keyframe{1, 0.6f}});
    // At 3 stars a second living 4 to 7 seconds, about 12 to 21 show at once, well under this cap.
    s.maxParticles = 40;
}

}  // namespace

engine::TemplateRef RestTemplate() {
    return engine::MakeTemplate("Rest", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<RestScreen>();
        // RestScreen leaves with ScreenExit::Back, which this sends to Home, sliding up against
        // the downward slide that PlayTimer brings it in with.
        screen.screenChangePresets = {{ScreenExit::Back, {"Home", Dir::up}}};
        ui::Backdrop(root, "ui/rest/bg_rest").SetRaycastTarget(false);
        Stars(root);
        engine::UIImage& moon = ui::Image(root, "Moon", ui::Place::Center({0, 0}, {900, 900}),
                                          "ui/common/moon_sleeping");
        moon.SetPreserveAspect(true);
        moon.SetRaycastTarget(false);
        moon.object().AddBehaviour<engine::AmbientMotion>();
        engine::Handle<RestScreen> self(&screen);
        ui::PushButton(root, "GrownUpsButton",
                       ui::Place::At({0, 1}, {ui::kCornerInset, -ui::kCornerInset},
                                     {ui::kCornerButton, ui::kCornerButton}),
                       "ui/common/btn_grownups", engine::Handle<UIBehaviour>(&screen),
                       ui::ClickSound::Click, [self] {
                           if (self) self->GrownUpsButton();
                       });
    });
}
