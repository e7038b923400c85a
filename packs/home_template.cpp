/*
 * Builds the home screen's object tree from one template function. The root gets the HomeScreen
 * behaviour first, because the snow, the decorations and the buttons all need it. What is created
 * later lies in front, so the order of the calls in HomeTemplate is also the layering: backdrop,
 * snow, title, decorations, pack grid, corner buttons. Callbacks hold the screen through a handle
 * and test it before each call.
 */
#include "packs/home_template.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ambient_motion.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "packs/grid_content_fit.h"
#include "packs/home_hands.h"
#include "packs/home_screen.h"
#include "packs/pack_buttons.h"
#include "packs/snow_visibility.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/decoration_wiggle.h"
#include "shell/decorations_in_free_space.h"
#include "shell/reading_direction.h"

namespace {

using Dir = ScreenController::Direction;

// The strip along the top for the title and the decorations, which are placed at -340 / 2 = -170
// from the top edge. PackGrid uses the same value as an inset, so changing it moves both together.
constexpr float kTitleBand = 340;

void PackGrid(engine::SceneObject& root) {
    engine::SceneObject& view =
        ui::Rect(root, "PackScroll",
                 ui::Place::Fill(ui::look::kEdge, ui::look::kEdge, ui::look::kEdge, kTitleBand));
    // The view itself must catch drags that start between the buttons.
    ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
    auto& scroll = view.AddBehaviour<engine::ScrollView>();
    // The content spans the view's width and hangs from its top edge. Its pivot is at the top as
    // well, so a change of height extends it downwards and leaves the first row where it was.
    engine::SceneObject& content =
        ui::Rect(view, "Packs", {{0, 1}, {1, 1}, {0, 0}, {0, 1400}, {0.5f, 1}});
    auto& grid = content.AddBehaviour<engine::GridLayout>();
    FillInReadingOrder(grid);
    grid.cellSize = kPackCell;
    grid.spacing = {40, 20};
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& fit = content.AddBehaviour<GridContentFit>();
    // Plain pointers are enough between view and content: the content is the view's child, so they
    // belong to one tree.
    fit.viewport = &ui::RectOf(view);
    fit.twoColumnsAtTheFloor = true;
    scroll.content = &ui::RectOf(content);
    AddPackButtons(content);
}

// A decoration is a button without a click action. Its reaction comes from WiggleOnTouch, whose
// callback only notes on the screen that the child touched something.
void Decoration(engine::SceneObject& root, engine::Handle<HomeScreen> screen, const char* name,
                ui::Place place, const char* sprite, float angle) {
    engine::Button& deco =
        ui::PushButton(root, name, place, sprite, engine::Handle<UIBehaviour>(screen),
                       ui::ClickSound::Click, nullptr);
    deco.object().SetLocalEulerAngles({0, 0, angle});
    deco.object().AddBehaviour<engine::AmbientMotion>();
    ui::WiggleOnTouch(deco, [screen] {
        if (screen) screen->InteractedWithObjects();
    });
}

// The screen, SnowVisibility and the particle system all share one Material object. HomeScreen's
// fades write the alpha of kSnowColor, and the flakes follow because they are drawn with that same
// object; a copy for any of them would break this.
void Snow(engine::SceneObject& root, HomeScreen& screen) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(HomeScreen::kSnowColor, engine::Color::White());
    screen.snowMaterial = material;
    engine::SceneObject& snow = ui::Rect(root, "Snow", ui::Place::At({0.5f, 1}, {0, 80}, {0, 0}));
    snow.AddBehaviour<engine::AmbientMotion>();
    auto& group = snow.AddBehaviour<engine::CanvasGroup>();
    // The snow must not take touches, since it covers the whole screen.
    group.blocksRaycasts = false;
    snow.AddBehaviour<SnowVisibility>().material = material;
    auto& particles = snow.AddBehaviour<engine::ParticleSystem>();
    particles.sprite = ui::Sprite("ui/particles/snowflake");
    particles.material = material;
    engine::ParticleSettings& s = particles.settings();
    // Flakes start anywhere over the screen, so the sky is full from the first second.
    s.shape = engine::EmitterShape::Box;
    s.boxSize = {4200, 2200};
    s.direction = {0, -1};
    s.spreadDegrees = 30;
    s.startSpeed = {70, 150};
    s.startLifetime = {8, 14};
    s.startSize = {28, 72};
    s.angularVelocity = {-40, 40};
    s.startColorA = {1, 1, 1, 0.95f};
    s.startColorB = {0.9f, 0.95f, 1, 0.7f};
    // At 6 flakes a second living at most 14 seconds, no more than 84 come from the steady rate.
    // With the 40 of the opening burst that makes 124, which stays under maxParticles; raising the
    // rate or the lifetime needs that limit checked again.
    s.rateOverTime = 6;
    s.maxParticles = 160;
    s.bursts = {{0, 40}};
}

}  // namespace

engine::TemplateRef HomeTemplate() {
    return engine::MakeTemplate("Home", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<HomeScreen>();
        screen.screenChangePresets = {{ScreenExit::Next, {"GameSelect", Dir::left}}};
        // Two handles to the same screen: the typed one for callbacks that call HomeScreen's own
        // methods, the base one for PushButton's owner parameter.
        engine::Handle<HomeScreen> self(&screen);
        engine::Handle<UIBehaviour> owner(&screen);

        ui::Backdrop(root, "ui/home/bg_home");
        // Behind everything else on the screen: never over a name or a button, and dimmed with
        // the screen under a popup.
        Snow(root, screen);
        popup_look::OneLine(ui::Text(root, "Title", popup_look::TitlePlace(-kTitleBand / 2, 200),
                                     "playpacks", ui::look::kTitle, ui::look::kInk));

        Decoration(root, self, "DecorationStar",
                   ui::Place::At({0.5f, 1}, {-900, -kTitleBand / 2}, {200, 200}),
                   "ui/particles/star", 10);
        Decoration(root, self, "DecorationHeart",
                   ui::Place::At({0.5f, 1}, {900, -kTitleBand / 2}, {200, 200}),
                   "ui/particles/heart", -10);
        // The decorations are found by name, so this has to come after they are created, and the
        // names must match those passed to Decoration above.
        auto& freeSpace = root.AddBehaviour<DecorationsInFreeSpace>();
        for (const char* name : {"DecorationStar", "DecorationHeart"})
            freeSpace.decorations.emplace_back(root.Find(name));
        PackGrid(root);

        ui::PushButton(root, "GrownUpsButton",
                       ui::Place::At({0, 1}, {ui::kCornerInset, -ui::kCornerInset},
                                     {ui::kCornerButton, ui::kCornerButton}),
                       "ui/common/btn_grownups", owner, ui::ClickSound::Click, [self] {
                           if (self) self->GrownUpsButton();
                       });
        ui::PushButton(root, "SettingsButton",
                       ui::Place::At({1, 1}, {-ui::kCornerInset, -ui::kCornerInset},
                                     {ui::kCornerButton, ui::kCornerButton}),
                       "ui/common/btn_settings", owner, ui::ClickSound::Click, [self] {
                           if (self) self->SpawnPopup("InfoPopup");
                       });
        // The snow makes way when the child heads into a pack.
        screen.startingAnimationOut.Add([self] {
            if (self) self->AnimateParticleOut();
        });
        AddHomeHand(root);
    });
}
