#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/differences_end.h"
#include "games/differences/differences_templates.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"

namespace {

using Dir = ScreenController::Direction;

constexpr engine::Vec2 kPicture{1640, 1230};
constexpr float kHeartCycle = 1.5f;  // one burst per cycle; the sound follows it

void Hearts(engine::SceneObject& root, DifferencesEnd& screen) {
    engine::SceneObject& hearts = ui::Rect(root, "Hearts", ui::Place::Center({0, 40}, {0, 0}));
    hearts.AddBehaviour<engine::CanvasGroup>().blocksRaycasts = false;
    auto& particles = hearts.AddBehaviour<engine::ParticleSystem>();
    particles.sprite = ui::Sprite("ui/particles/heart");
    engine::ParticleSettings& s = particles.settings();
    s.duration = kHeartCycle;
    s.looping = true;
    s.rateOverTime = 0;
    s.bursts = {{0, 30}};
    s.shape = engine::EmitterShape::Circle;
    s.radius = 120;
    s.startSpeed = {350, 800};
    s.startLifetime = {1.3f, 1.6f};
    s.startSize = {110, 190};
    s.startRotation = {-25, 25};
    s.angularVelocity = {-60, 60};
    s.startColorA = {1, 0.35f, 0.5f, 1};
    s.startColorB = {1, 0.6f, 0.75f, 1};
    s.gravity = {0, -700};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.maxParticles = 120;
    screen.heartParticle = &particles;
    screen.heartParticleDelay = 0.3f;
}

}  // namespace

engine::TemplateRef DifferencesEndTemplate() {
    return engine::MakeTemplate("DifferencesEnd", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeDelta({0, 0});
        auto& screen = root.AddBehaviour<DifferencesEnd>();
        screen.screenChangePresets = {{ScreenExit::Back, {"DifferencesOptions", Dir::right}},
                                      {ScreenExit::Replay, {"Differences", Dir::left}}};

        ui::Backdrop(root, "ui/end/bg_end");
        popup_look::ScreenTitle(root, "well_done", -170, 180);
        engine::SceneObject& frame = ui::Rect(root, "Frame", ui::Place::Center({0, 10}, kPicture));
        frame.AddBehaviour<FitToParent>();  // portrait screens are narrower than the picture
        popup_look::Shape(frame, "Border", ui::Place::Fill(-28, -28, -28, -28), ui::look::kWhite,
                          44)
            .SetRaycastTarget(false);
        engine::UIImage& picture = ui::Image(frame, "Picture", ui::Place::Fill(), "");
        picture.SetRaycastTarget(false);
        screen.correctImage = &picture;
        Hearts(root, screen);

        engine::Handle<DifferencesEnd> self(&screen);
        ui::PushButton(root, "PlayAgainButton", ui::Place::At({0.5f, 0}, {0, 60 + 130}, {260, 260}),
                       "ui/common/btn_replay", engine::Handle<BehaviourExtended>(&screen),
                       ui::ClickSound::Click, [self] {
                           if (self) self->ChangeScreen(ScreenExit::Replay);
                       });
        ui::BackButton(root, engine::Handle<BehaviourExtended>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
