/*
 * Builds the end screen: backdrop, title, the bordered picture, the heart bursts and the buttons
 * to replay or go back. The template gives the screen handles to its picture and its particles;
 * DifferencesEnd::Init later sets the picture's sprite through the first of them.
 */
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/differences_end.h"
#include "games/differences/differences_templates.h"
#include "games/heart_end_screen.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"

namespace {

using Dir = ScreenController::Direction;

// The same 4:3 shape as the 1000 x 750 frames on the board.
constexpr engine::Vec2 kPicture{1640, 1230};
constexpr float kHeartCycle = 1.5f;  // one burst per cycle; the sound follows it

void Hearts(engine::SceneObject& root, DifferencesEnd& screen) {
    // Fewer, larger and slower than the other end screens', around the picture.
    HeartLook look;
    // Hearts live 1.3 to 1.6 seconds, so with a cycle of 1.5 the longest-lived of one burst are
    // still there when the next begins.
    look.cycle = kHeartCycle;
    look.burstAt = 0;
    look.count = 30;
    look.speed = {350, 800};
    look.size = {110, 190};
    look.lifetime = {1.3f, 1.6f};
    look.spin = {-60, 60};
    look.gravity = -700;
    look.colorA = {1, 0.35f, 0.5f, 1};
    engine::ParticleSystem& hearts = AddHearts(root, {0, 40}, look);
    // Without this, hearts flying over the buttons could catch the taps meant for them.
    hearts.object().AddBehaviour<engine::CanvasGroup>().blocksRaycasts = false;
    screen.heartParticle = &hearts;
    // The DifferencesEnd constructor sets the same value, but this later assignment is the one
    // that counts for this screen.
    screen.heartParticleDelay = 0.3f;
}

}  // namespace

engine::TemplateRef DifferencesEndTemplate() {
    return engine::MakeTemplate("DifferencesEnd", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<DifferencesEnd>();
        // Replay goes straight to the board, while Back returns to the choice of pictures.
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
        // The height is a margin of 60 plus half of the button's 260.
        ui::PushButton(root, "PlayAgainButton", ui::Place::At({0.5f, 0}, {0, 60 + 130}, {260, 260}),
                       "ui/common/btn_replay", engine::Handle<UIBehaviour>(&screen),
                       ui::ClickSound::Click, [self] {
                           if (self) self->ChangeScreen(ScreenExit::Replay);
                       });
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
