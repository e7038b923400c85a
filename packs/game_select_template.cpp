/*
 * Builds the object tree of the game selection: GameSelect and the attention cycle on the root,
 * then the pack's icon and name, the grid of games, the two download signs, the back button and
 * the helping hand. GameButton makes one cell per entry of kGames and enters its animators in the
 * cycle's lists. A tap goes through a handle to GameSelect, which decides whether to slide or to
 * wait. The signs are made hidden and handed to the screen, which switches them.
 */
#include "packs/game_select_template.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/ambient_motion.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/animator.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "packs/game_mode_animations_controller.h"
#include "packs/game_select.h"
#include "packs/home_hands.h"
#include "packs/pack_name_text.h"
#include "packs/set_pack_sprite.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/grid_fit.h"
#include "shell/reading_direction.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Keyframe;

// The key does double duty: it names the cell "Game_<key>", which GameSelect searches for, and it
// is the text key of the label. It can differ from the pictures' part, as with "differences" and
// "errors".
struct GameEntry {
    const char* key;
    const char* icon;
    const char* screen;
    const char* pictures;  // the part of a pack the game plays: its pictures are "game_<part>_*"
};
// The order here is the order in which the cells are added to the grid and also the order in which
// the attention animations play.
constexpr GameEntry kGames[] = {
    {"puzzle", "ui/selection/game_puzzle", "PuzzleOptions", "puzzle"},
    {"paint", "ui/selection/game_paint", "PaintOptions", "paint"},
    {"memory", "ui/selection/game_memory", "MemoryOptions", "memory"},
    {"differences", "ui/selection/game_errors", "DifferencesOptions", "errors"},
};

constexpr float kGameButton = 460;
// Adds up from the button's 460, a gap of 20 and the label's 220; a change to one of these needs a
// change here.
constexpr float kGameCell = 700;    // the button and two lines of its name
constexpr float kAttention = 0.9f;  // seconds; the clip below ends there

// Scale starts and ends at 1 and the turn at 0, so the object is back in its resting pose when the
// clip is over. The shadow uses the version without the turn.
engine::AnimationClip AttentionClip(bool withTurn) {
    engine::AnimationClip clip;
    clip.tracks.push_back(
        {engine::AnimatedProperty::Scale,
         engine::AnimationCurve({Keyframe{0, 1}, Keyframe{0.22f, 1.12f}, Keyframe{0.5f, 0.96f},
                                 Keyframe{0.7f, 1.04f}, Keyframe{kAttention, 1}})});
    if (withTurn)
        clip.tracks.push_back(
            {engine::AnimatedProperty::RotationZ,
             engine::AnimationCurve({Keyframe{0, 0}, Keyframe{0.2f, -7}, Keyframe{0.45f, 7},
                                     Keyframe{0.65f, -3}, Keyframe{kAttention, 0}})});
    return clip;
}

void GameButton(engine::SceneObject& grid, const GameEntry& game, GameSelect& screen,
                GameModeAnimationsController& attention) {
    engine::SceneObject& cell = ui::Rect(grid, std::string("Game_") + game.key,
                                         ui::Place::At({0, 1}, {}, {kGameButton, kGameCell}));
    // Shared by the shadow and the moving holder, so both start from the same spot. The centre
    // lies 230 below the cell's top, which puts the button's upper edge right at the top.
    const ui::Place buttonPlace =
        ui::Place::At({0.5f, 1}, {0, -kGameButton / 2}, {kGameButton, kGameButton});
    engine::UIImage& shadow =
        ui::Image(cell, "Shadow", buttonPlace, game.icon, {0.1f, 0.1f, 0.25f, 0.22f});
    // Moves the shadow 16 to the right and 22 down from where the line above placed it, so it
    // shows past the button's edge.
    shadow.object().SetLocalPosition(shadow.object().localPosition() + engine::Vec3(16, -22, 0));
    // The part that sticks out must not catch taps meant for something else.
    shadow.SetRaycastTarget(false);
    shadow.object().AddBehaviour<engine::AmbientMotion>();
    auto& shadowAnim = shadow.object().AddBehaviour<engine::Animator>();
    shadowAnim.SetClip(GameModeAnimationsController::kTrigger, AttentionClip(false));

    // The animation moves a holder, so the press feedback on the button never fights it.
    engine::SceneObject& wiggle = ui::Rect(cell, "Attention", buttonPlace);
    wiggle.AddBehaviour<engine::AmbientMotion>();
    auto& anim = wiggle.AddBehaviour<engine::Animator>();
    anim.SetClip(GameModeAnimationsController::kTrigger, AttentionClip(true));
    // The click callback checks this handle before use, so a click that comes after the screen is
    // gone does nothing.
    engine::Handle<GameSelect> self(&screen);
    const BasicScreen::ScreenChangePreset opening{game.screen, Dir::left};
    const std::string part = game.pictures;
    ui::PushButton(wiggle, "Button", ui::Place::Fill(), game.icon,
                   engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
                   [self, opening, part] {
                       if (self) self->ChooseGame(opening, part);
                   });
    // Hangs from just under the button, so a name on two lines grows downwards, never over it.
    const ui::Place labelPlace{
        {0.5f, 1}, {0.5f, 1}, {0, -kGameButton - 20}, {kGameButton + 80, 220}, {0.5f, 1}};
    // The label's top is 480 below the cell's top and its box is 220 high, so it ends exactly at
    // the cell's bottom edge, 700.
    engine::UIText& label = popup_look::Word(cell, "Label", labelPlace, game.key, 80);
    label.SetAlignment(engine::TextAnchor::UpperCenter);
    label.SetMinFontSize(48);  // a long name shrinks a little rather than run out of its box

    // The cycle reads the three lists with one index, so each button must add exactly one entry to
    // each list, in the same order.
    attention.gameModes.emplace_back(&anim);
    attention.shadows.emplace_back(&shadowAnim);
    attention.durations.push_back(kAttention);
}

}  // namespace

engine::TemplateRef GameSelectTemplate() {
    return engine::MakeTemplate("GameSelect", [](engine::SceneObject& root) {
        // Anchors at opposite corners with no size offset make the root fill its parent at any
        // screen size.
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GameSelect>();
        // Going back slides right, the reverse of the left slide that opens a game.
        screen.screenChangePresets = {{ScreenExit::Back, {"Home", Dir::right}}};
        auto& attention = root.AddBehaviour<GameModeAnimationsController>();
        // Counted from the end of a clip: after a trigger the next one comes 0.9 + 1.2 = 2.1
        // seconds later. The first waits for the controller's own start value of 6 seconds.
        attention.interval = 1.2f;

        ui::Backdrop(root, "ui/selection/bg_selection");
        engine::UIImage& icon =
            ui::Image(root, "PackIcon", ui::Place::At({0.5f, 1}, {0, -210}, {300, 300}), "");
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        icon.object().AddBehaviour<SetPackSprite>().asset = "pack_icon";
        // The name covers 365 to 535 below the top. The icon above it ends at 210 + 150 = 360,
        // which leaves a gap of 5.
        constexpr float kNameAt = 450, kNameHeight = 170;  // its centre, down from the top
        engine::UIText& name = ui::Text(
            root, "PackName", {{0, 1}, {1, 1}, {0, -kNameAt}, {-2 * ui::look::kEdge, kNameHeight}},
            "", ui::look::kTitle);
        popup_look::OneLine(name);
        name.object().AddBehaviour<PackNameText>();

        // The space below the name, with the screen margin above and below the grid: centred
        // there, the choices neither crowd the name nor sink to the bottom edge.
        const float below = kNameAt + kNameHeight / 2 + ui::look::kEdge;
        // The top inset is 450 + 85 = 535 plus the screen margin, so the grid's area starts one
        // margin below the name.
        engine::SceneObject& games =
            ui::Rect(root, "Games",
                     ui::Place::Fill(ui::look::kEdge, ui::look::kEdge, ui::look::kEdge, below));
        auto& grid = games.AddBehaviour<engine::GridLayout>();
        FillInReadingOrder(grid);
        grid.cellSize = {kGameButton, kGameCell};
        // Two columns take 2 * 460 + 90 = 1010 across, and two rows take 2 * 700 + 60 = 1460 down.
        grid.spacing = {90, 60};
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        games.AddBehaviour<GridFit>();
        for (const GameEntry& game : kGames) GameButton(games, game, screen, attention);

        engine::UIImage& waiting =
            ui::Image(root, "Waiting", ui::Place::Center({0, 0}, {360, 360}), "ui/common/loading");
        // The spinner lies over the middle of the screen but lets taps through to what is beneath
        // it.
        waiting.SetRaycastTarget(false);
        waiting.object().SetActive(false);
        screen.waitingSign = &waiting.object();

        engine::Handle<GameSelect> self(&screen);
        engine::Button& unreachable =
            ui::PushButton(root, "Unreachable", ui::Place::Center({0, 0}, {520, 520}),
                           "ui/common/pack_unreachable", engine::Handle<UIBehaviour>(&screen),
                           ui::ClickSound::Click, [self] {
                               if (self) self->TryAgain();
                           });
        unreachable.object().SetActive(false);
        // A plain pointer to an object under the same root; GameSelect switches it on and off but
        // does not own it.
        screen.unreachableSign = &unreachable.object();

        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        // The hand finds its target by the names "Game_..." and "Button" given in GameButton, so
        // renaming those objects leaves it without a move.
        AddGameSelectHand(root);
    });
}
