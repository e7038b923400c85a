/*
 * Builds the memory game's three screens: the choice of layout, the board and the end. Each
 * template fills a new root with its screen behaviour, the exits in screenChangePresets and the
 * widgets, and sets the fields that the screen's own code reads later. Next leads from the options
 * to the board, carrying pack and layout index, and from the board to the end screen, whose Replay
 * returns to the board. Button callbacks hold the screen by handle and do nothing once it is gone.
 */
#include "games/memory/memory_templates.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/animator.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/game_hands.h"
#include "games/heart_end_screen.h"
#include "games/memory/game_memory.h"
#include "games/memory/game_memory_end.h"
#include "games/memory/game_memory_options.h"
#include "games/memory/memory_grid_fit.h"
#include "games/memory/memory_rules.h"
#include "packs/progress_mark.h"
#include "packs/set_pack_sprite.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/decoration_wiggle.h"
#include "shell/decorations_in_free_space.h"
#include "shell/grid_fit.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

// Anchors in opposite corners with no size offset make the root as large as its parent, whatever
// the screen's shape.
void FillScreen(engine::SceneObject& root) {
    ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(root).SetSizeOffset({0, 0});
}

// A small picture of a layout: its columns and rows of card backs inside the button.
void LayoutPicture(engine::SceneObject& button, Vec2 setup) {
    engine::SceneObject& grid = ui::Rect(button, "Grid", ui::Place::Fill(56, 56, 56, 56));
    auto& layout = grid.AddBehaviour<engine::GridLayout>();
    auto& fit = grid.AddBehaviour<MemoryGridFit>();
    // The same columns and rows as on the board, so the small picture is fitted by the same rules
    // and also turns when its box is upright.
    fit.columns = static_cast<int>(setup.x);
    fit.rows = static_cast<int>(setup.y);
    fit.gapRatio = 0.18f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    const int cards = fit.columns * fit.rows;
    for (int i = 0; i < cards; ++i) {
        // The 60 by 60 is only a starting size: MemoryGridFit sets the grid's real cell size from
        // the room inside the button.
        engine::SceneObject& cell = ui::Rect(grid, "Cell", ui::Place::At({0, 1}, {}, {60, 60}));
        ui::Panel(cell, "Outline", ui::Place::Fill(-6, -6, -6, -6), ui::look::kInk)
            .SetRaycastTarget(false);
        engine::UIImage& back = ui::Image(cell, "Back", ui::Place::Fill(), "");
        // Nothing drawn in the picture takes raycasts, so a tap on it goes to the button beneath.
        back.SetRaycastTarget(false);
        back.object().AddBehaviour<SetPackSprite>().asset = "game_memory_back";
    }
}

void LayoutButton(engine::SceneObject& grid, GameMemoryOptions& screen, int index, Vec2 setup) {
    // GameMemoryOptions::Init looks this cell up as "Layouts/Layout_1" and so on, and switches it
    // off with its button, mark and label when the pack has too few pictures. A change of name
    // here has to be made there too.
    engine::SceneObject& cell = ui::Rect(grid, "Layout_" + std::to_string(index + 1),
                                         ui::Place::At({0, 1}, {}, {560, 680}));
    ui::Panel(cell, "Shadow", ui::Place::At({0.5f, 1}, {14, -298}, {540, 540}),
              {0.1f, 0.08f, 0.25f, 0.22f})
        .SetRaycastTarget(false);
    engine::Handle<GameMemoryOptions> self(&screen);
    engine::Button& button = ui::PushButton(
        cell, "Button", ui::Place::At({0.5f, 1}, {0, -280}, {540, 540}), "",
        engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click, [self, index] {
            if (!self) return;
            // The pack is passed on along with the index, which counts from 0 and becomes the
            // board's currentSetup.
            self->ChangeScreen(ScreenExit::Next, {.pack = self->args.pack, .layout = index});
        });
    engine::UIImage& face = *button.object().GetBehaviour<engine::UIImage>();
    // The button's own image serves as the dark edge: the paper panel lies 12 units inside it and
    // leaves that much showing all round.
    face.SetColor(ui::look::kInk);
    ui::Panel(button.object(), "Paper", ui::Place::Fill(12, 12, 12, 12), ui::look::kPaper)
        .SetRaycastTarget(false);
    LayoutPicture(button.object(), setup);
    // The number must be the one GameMemory::CallEndScreen marks as done, currentSetup + 1, or the
    // mark would stand for another layout.
    ProgressMarkOn(cell, ui::Place::At({1, 1}, {-30, -30}, {150, 150}), ProgressGame::Memory,
                   index + 1);
    popup_look::Word(cell, "Label", ui::Place::At({0.5f, 0}, {0, 60}, {600, 110}),
                     "memory_layout_" + std::to_string(index + 1), ui::look::kLabel);
}

// A picture from the pack that can be touched for fun: the button has no click action of its own,
// and a touch makes it wiggle and tells the screen, which reports it when destroyed.
void Decoration(engine::SceneObject& root, GameMemoryOptions& screen, const char* name,
                ui::Place place, const char* asset, float angle) {
    engine::Handle<GameMemoryOptions> self(&screen);
    engine::Button& deco =
        ui::PushButton(root, name, place, "", engine::Handle<UIBehaviour>(&screen),
                       ui::ClickSound::Click, nullptr);
    deco.object().GetBehaviour<engine::UIImage>()->SetColor(ui::look::kInk);
    engine::UIImage& picture =
        ui::Image(deco.object(), "Picture", ui::Place::Fill(12, 12, 12, 12), "");
    picture.SetRaycastTarget(false);
    picture.object().AddBehaviour<SetPackSprite>().asset = asset;
    deco.object().SetLocalEulerAngles({0, 0, angle});
    ui::WiggleOnTouch(deco, [self] {
        if (self) self->InteractedWithObjects();
    });
}

// Sets up a burst that stays silent until GameMemory::PairFound moves it to a card and plays it.
// The slot is the screen's own handle, filled in at the end so that the board can reach the
// effect.
void MatchEffect(engine::SceneObject& root, const char* name, const char* sprite,
                 engine::Handle<engine::ParticleSystem>& slot, engine::Color a, engine::Color b) {
    engine::SceneObject& o = ui::Rect(root, name, ui::Place::Center({}, {0, 0}));
    auto& fx = o.AddBehaviour<engine::ParticleSystem>();
    fx.sprite = ui::Sprite(sprite);
    engine::ParticleSettings& s = fx.settings();
    s.duration = 0.8f;
    // One burst of 16 at time 0 and nothing after it: looping, playing on awake and the steady
    // rate are all off, so each Play gives a single shower.
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.bursts = {{0, 16}};
    s.shape = engine::EmitterShape::Circle;
    s.radius = 80;
    s.startSpeed = {320, 720};
    s.startLifetime = {0.5f, 0.9f};
    s.startSize = {44, 96};
    s.startRotation = {0, 360};
    s.angularVelocity = {-180, 180};
    s.startColorA = a;
    s.startColorB = b;
    s.gravity = {0, -700};
    // Particles fade out and shrink to 0.4 of their size over their life of 0.5 to 0.9 seconds, so
    // none vanishes abruptly.
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);
    slot = &fx;
}

}  // namespace

engine::TemplateRef MemoryOptionsTemplate() {
    return engine::MakeTemplate("MemoryOptions", [](engine::SceneObject& root) {
        FillScreen(root);
        auto& screen = root.AddBehaviour<GameMemoryOptions>();
        screen.screenChangePresets = {{ScreenExit::Back, {"GameSelect", Dir::right}},
                                      {ScreenExit::Next, {"Memory", Dir::left}}};
        ui::Backdrop(root, "ui/memory/bg_memory");
        popup_look::ScreenTitle(root, "choose_cards", -170, 200);
        Decoration(root, screen, "DecorationLeft", ui::Place::At({0, 0}, {230, 230}, {230, 230}),
                   "game_memory_1", 10);
        Decoration(root, screen, "DecorationRight", ui::Place::At({1, 0}, {-230, 230}, {230, 230}),
                   "game_memory_2", -8);
        auto& freeSpace = root.AddBehaviour<DecorationsInFreeSpace>();
        // The decorations are found by name, so both must have been added before this loop and
        // under these very names.
        for (const char* name : {"DecorationLeft", "DecorationRight"})
            freeSpace.decorations.emplace_back(root.Find(name));

        engine::SceneObject& layouts =
            ui::Rect(root, "Layouts", ui::Place::Fill(ui::look::kEdge, 300, ui::look::kEdge, 330));
        auto& grid = layouts.AddBehaviour<engine::GridLayout>();
        // The same size as the cells made in LayoutButton, whose shadow, button and label are
        // placed for 560 by 680.
        grid.cellSize = {560, 680};
        grid.spacing = {70, 60};
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        // Four small pictures: on a very wide screen they grow into the room around them.
        grid.object().AddBehaviour<GridFit>().largest = 1.4f;
        const auto& setups = memory::Setups();
        // The position in Setups() becomes the button's index, and the board reads the same list,
        // so a new order changes both together. Layout numbers in progress and label keys shift
        // with it, though.
        for (int i = 0; i < static_cast<int>(setups.size()); ++i)
            LayoutButton(layouts, screen, i, setups[static_cast<std::size_t>(i)]);

        engine::Handle<GameMemoryOptions> self(&screen);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}

engine::TemplateRef MemoryTemplate() {
    return engine::MakeTemplate("Memory", [](engine::SceneObject& root) {
        FillScreen(root);
        auto& screen = root.AddBehaviour<GameMemory>();
        screen.screenChangePresets = {{ScreenExit::Back, {"MemoryOptions", Dir::right}},
                                      {ScreenExit::Next, {"MemoryEnd", Dir::left}}};
        // The list the options screen made its buttons from, so the index in args.layout means the
        // same board here.
        screen.setups = memory::Setups();
        screen.partReference = MemoryCardTemplate();
        ui::Backdrop(root, "ui/memory/bg_memory");
        // The cards' drawing, shadows included, keeps the screen margin from the edges, and
        // from the back button's column (on both sides, so the board stays centred).
        const float edge = ui::look::kEdge;
        // The width of the corner button and the margin beside it, taken as a band at the sides or
        // at top and bottom, whichever leaves bigger cards.
        const float clear = ui::kCornerButton + edge;
        // One container for each layout, in the order of setups, because Rebuild picks both with
        // currentSetup. Only the chosen container receives cards; the others stay empty.
        for (std::size_t i = 0; i < screen.setups.size(); ++i) {
            // Shadows and outlines reach beyond a card's cell, so the container is drawn in by
            // that reach on top of the margin: the shadow's at the sides and below, the outline's
            // above.
            engine::SceneObject& container =
                ui::Rect(root, "Grid_" + std::to_string(i + 1),
                         ui::Place::Fill(edge + kCardShadowSide, edge + kCardShadowBelow,
                                         edge + kCardShadowSide, edge + kCardOutline));
            container.AddBehaviour<engine::GridLayout>();
            auto& fit = container.AddBehaviour<MemoryGridFit>();
            fit.keepClear = {clear, clear};
            // Between neighbours in a row two shadows meet, hence twice the side reach. Between
            // rows the shadow of the upper card meets the outline of the lower one.
            fit.leastGap = {2 * kCardShadowSide, kCardShadowBelow + kCardOutline};
            fit.columns = static_cast<int>(screen.setups[i].x);
            fit.rows = static_cast<int>(screen.setups[i].y);
            screen.gridContainers.emplace_back(&ui::RectOf(container));
        }
        // Two effects, one for each card of a pair: PairFound plays the stars on the card turned
        // first and the sparkles on the second.
        MatchEffect(root, "MatchParticle1", "ui/particles/star", screen.matchParticle1,
                    {1, 0.85f, 0.2f, 1}, {1, 1, 1, 1});
        MatchEffect(root, "MatchParticle2", "ui/particles/sparkle", screen.matchParticle2,
                    {1, 1, 1, 1}, {0.75f, 0.9f, 1, 1});
        engine::Handle<GameMemory> self(&screen);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        AddMemoryHand(screen);
    });
}

engine::TemplateRef MemoryEndTemplate() {
    return engine::MakeTemplate("MemoryEnd", [](engine::SceneObject& root) {
        FillScreen(root);
        auto& screen = root.AddBehaviour<GameMemoryEnd>();
        screen.screenChangePresets = {{ScreenExit::Back, {"MemoryOptions", Dir::right}},
                                      {ScreenExit::Replay, {"Memory", Dir::left}}};
        // With the default cycle of 1.5 seconds the hearts burst at 0.5, 2.0 and 3.5 seconds, and
        // so on.
        screen.heartParticleDelay = 0.5f;
        ui::Backdrop(root, "ui/end/bg_end");
        popup_look::ScreenTitle(root, "well_done", -200, 200);

        // A fan of three of the pack's cards where the hearts burst, as wide as its turned side
        // cards reach, smaller on screens narrower than that (upright).
        engine::SceneObject& fan = ui::Rect(root, "Cards", ui::Place::Center({0, 40}, {1420, 760}));
        fan.AddBehaviour<FitToParent>();
        const struct {
            const char* asset;
            float x, angle;
        } cards[] = {
            {"game_memory_1", -380, 12}, {"game_memory_3", 380, -12}, {"game_memory_2", 0, 0}};
        for (const auto& c : cards) {
            engine::UIImage& edge =
                ui::Panel(fan, c.asset, ui::Place::Center({c.x, 0}, {520, 520}), ui::look::kInk);
            edge.SetRaycastTarget(false);
            // The outer two are turned by 12 degrees in opposite directions and the middle one
            // stays straight, which makes the fan.
            edge.object().SetLocalEulerAngles({0, 0, c.angle});
            engine::UIImage& picture =
                ui::Image(edge.object(), "Picture", ui::Place::Fill(14, 14, 14, 14), "");
            picture.SetRaycastTarget(false);
            picture.object().AddBehaviour<SetPackSprite>().asset = c.asset;
        }

        // The burst comes with the sound, heartParticleDelay into each cycle.
        HeartLook hearts;
        hearts.burstAt = screen.heartParticleDelay;
        // The same centre as the fan of cards, so the hearts seem to come out of it.
        screen.heartParticle = &AddHearts(root, {0, 40}, hearts);

        engine::Handle<GameMemoryEnd> self(&screen);
        ui::PushButton(root, "PlayAgain", ui::Place::At({0.5f, 0}, {0, 250}, {300, 300}),
                       "ui/common/btn_replay", engine::Handle<UIBehaviour>(&screen),
                       ui::ClickSound::Click, [self] {
                           // The presets above lead Replay to the board, while Back goes to the
                           // choice of layouts and not to the finished round.
                           if (self) self->ChangeScreen(ScreenExit::Replay);
                       });
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
