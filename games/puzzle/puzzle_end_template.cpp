/*
 * Builds the screen that celebrates a solved puzzle: backdrop, title, the framed picture, bursts
 * of hearts and two buttons. GamePuzzleEnd is added to the root first, because the later steps
 * fill in its fields and hand it to the buttons. The buttons leave through ChangeScreen, and the
 * presets set here say where each exit leads: Back to the options, Replay to the puzzle.
 */
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/heart_end_screen.h"
#include "games/puzzle/game_puzzle_end.h"
#include "games/puzzle/puzzle_look.h"
#include "games/puzzle/puzzle_templates.h"
#include "packs/set_pack_sprite.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

constexpr Vec2 kPicture{1280, 960};
constexpr Vec2 kPicturePos{0, 110};
constexpr float kHeartCycle = 1.6f;  // seconds between bursts, and between heart sounds
constexpr float kFirstHeart = 0.5f;

}  // namespace

engine::TemplateRef PuzzleEndTemplate() {
    return engine::MakeTemplate("PuzzleEnd", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GamePuzzleEnd>();
        screen.screenChangePresets = {{ScreenExit::Back, {"PuzzleOptions", Dir::right}},
                                      {ScreenExit::Replay, {"Puzzle", Dir::left}}};
        screen.heartParticleDelay = kFirstHeart;
        ui::Backdrop(root, "ui/end/bg_end").SetRaycastTarget(false);
        popup_look::ScreenTitle(root, "well_done", -170, 180);

        // The picture just solved: the one the options screen handed on.
        // Framed, and smaller on screens narrower than it (portrait).
        engine::SceneObject& solved =
            ui::Rect(root, "Solved", ui::Place::Center(kPicturePos, kPicture + Vec2{80, 80}));
        // The holder reaches 40 units beyond the picture on each side, room enough for the 14-unit
        // frame; picture and frame are both its children, so they shrink together.
        solved.AddBehaviour<FitToParent>();
        engine::UIImage& picture =
            ui::Image(solved, "Picture", ui::Place::Center({}, kPicture), "");
        picture.SetRaycastTarget(false);
        screen.solvedPicture = &picture.object().AddBehaviour<SetPackSprite>();
        ui::puzzle::PictureFrame(solved, {}, kPicture);

        using engine::Keyframe;
        HeartLook hearts;
        hearts.cycle = kHeartCycle;
        hearts.burstAt = kFirstHeart;
        hearts.speed = {600, 1200};
        // The longest life is shorter than the cycle of 1.6 seconds: a burst at 0.5 is gone by 2.0
        // and the next comes at 2.1, so bursts do not mix.
        hearts.lifetime = {1, 1.5f};
        hearts.turn = {-30, 30};
        hearts.spin = {-90, 90};
        hearts.colorA = {1, 0.35f, 0.5f, 1};
        // Hearts already out stay where they were while the screen slides in.
        hearts.space = engine::SimulationSpace::World;
        hearts.sizeOverLifetime =
            engine::AnimationCurve({Keyframe{0, 0.3f}, Keyframe{0.15f, 1.1f}, Keyframe{1, 0.8f}});
        screen.heartParticle = &AddHearts(root, kPicturePos, hearts);

        // The callbacks keep a handle and test it, so a click after the screen is gone does
        // nothing.
        engine::Handle<GamePuzzleEnd> self(&screen);
        ui::PushButton(root, "ReplayButton", ui::Place::At({0.5f, 0}, {0, 250}, {300, 300}),
                       "ui/common/btn_replay", engine::Handle<UIBehaviour>(&screen),
                       ui::ClickSound::Click, [self] {
                           if (self) self->ChangeScreen(ScreenExit::Replay);
                       });
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
