/*
 * Builds the screen where a child picks a puzzle picture and a piece count. Picture buttons fill a
 * grid, a row of size buttons sits in the strip kept free below it, and two decorations answer a
 * touch with a wiggle. Tapping a picture leaves through ChangeScreen with the pack and the
 * picture's number, while tapping a size calls the row's PuzzleSizeChoice. The callbacks keep
 * handles and test them, so a tap after their target is gone does nothing.
 */
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/game_puzzle_options.h"
#include "games/puzzle/puzzle_look.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "games/puzzle/puzzle_templates.h"
#include "packs/photo_pack_store.h"
#include "packs/progress_mark.h"
#include "packs/set_pack_sprite.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/decoration_wiggle.h"
#include "shell/decorations_in_free_space.h"
#include "shell/grid_fit.h"
#include "shell/reading_direction.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

// Built-in packs have four puzzle pictures (game_puzzle_1 to game_puzzle_4), the family's own
// up to twelve; the screen hides the buttons its pack has no picture for.
constexpr int kPictures = photo::kMaxPhotos;
constexpr Vec2 kThumb{760, 570};  // the pictures' 4:3
// The row of piece counts under the pictures: each button a small grid of pieces.
constexpr Vec2 kSizeButton{220, 220};
// Just wider than the ring around a button, 220 * 1.18 = 259.6, so the rings of neighbours do not
// overlap.
constexpr float kSizeStep = 262;
constexpr float kSizesRoom = 330;  // kept free under the pictures

// The button sits in a cell of its own, so that the progress mark can be its sibling, added after
// it to lie over the picture.
void PictureButton(engine::SceneObject& grid, GamePuzzleOptions& screen, int index) {
    engine::Handle<GamePuzzleOptions> self(&screen);
    engine::SceneObject& cell =
        ui::Rect(grid, "Choice_" + std::to_string(index + 1), ui::Place::At({0, 1}, {}, kThumb));
    engine::Button& button = ui::PushButton(
        cell, "Picture", ui::Place::Fill(), "", engine::Handle<UIBehaviour>(&screen),
        ui::ClickSound::Click, [self, index] {
            if (!self) return;
            // The pack is read at the tap, not when the button is built, so it is the one the
            // screen holds by then.
            self->ChangeScreen(ScreenExit::Next,
                               {.pack = self->args.pack, .picture = PictureNumber::AtIndex(index)});
        });
    // The index counts from 0, assets and progress marks from 1: index 0 shows game_puzzle_1. The
    // asset, the mark and the PictureNumber sent on have to mean the same picture.
    button.object().AddBehaviour<SetPackSprite>().asset =
        "game_puzzle_" + std::to_string(index + 1);
    ui::puzzle::PictureFrame(button.object(), {}, kThumb);
    ProgressMarkOn(cell, ui::Place::At({1, 1}, {-40, -40}, {170, 170}), ProgressGame::Puzzle,
                   index + 1);
}

void SizeButtons(engine::SceneObject& root, GamePuzzleOptions& screen) {
    const int n = static_cast<int>(puzzle::kPieceCounts.size());
    // Four buttons take 3 * 262 + 220 = 1006 units. The first is centred at 110 and the last at
    // 896, so the outer buttons end exactly at the row's edges.
    const Vec2 rowSize{kSizeStep * float(n - 1) + kSizeButton.x, kSizeButton.y};
    // The row is centred 175 units above the bottom edge, so the rings reach from about 45 to 305
    // and stay within the 330 kept free.
    engine::SceneObject& row =
        ui::Rect(root, "Sizes", ui::Place::At({0.5f, 0}, {0, kSizesRoom / 2 + 10}, rowSize));
    row.AddBehaviour<FitToParent>();  // narrower on the slimmest phones held upright
    auto& choice = row.AddBehaviour<PuzzleSizeChoice>();
    const engine::Handle<PuzzleSizeChoice> chooser(&choice);
    for (int i = 0; i < n; ++i) {
        const puzzle::PieceCount count = puzzle::kPieceCounts[i];
        // The number names both the cell and the button's sprite, so a new entry in kPieceCounts
        // needs a size sprite named after it.
        const std::string pieces = std::to_string(puzzle::PiecesIn(count));
        engine::SceneObject& cell = ui::Rect(
            row, "Pieces_" + pieces,
            ui::Place::At({0, 0.5f}, {kSizeButton.x / 2 + kSizeStep * float(i), 0}, kSizeButton));
        // Behind the button, so the ring shows around it.
        engine::UIImage& mark = ui::Image(
            cell, "Chosen", ui::Place::Center({}, kSizeButton * 1.18f), "ui/puzzle/size_chosen");
        mark.SetRaycastTarget(false);
        ui::PushButton(cell, "Button", ui::Place::Fill(), "ui/puzzle/size_" + pieces,
                       engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
                       [chooser, count] {
                           if (chooser) chooser->Choose(count);
                       });
        choice.options.push_back({count, &cell, &mark.object()});
    }
}

void Decoration(engine::SceneObject& root, GamePuzzleOptions& screen, const char* name, Vec2 anchor,
                Vec2 pos, const char* sprite, float angle) {
    engine::Handle<GamePuzzleOptions> self(&screen);
    // The button gets no click action of its own; the callback given to WiggleOnTouch below tells
    // the screen about the touch.
    engine::Button& deco =
        ui::PushButton(root, name, ui::Place::At(anchor, pos, {300, 300}), sprite,
                       engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click, nullptr);
    deco.object().SetLocalEulerAngles({0, 0, angle});
    ui::WiggleOnTouch(deco, [self] {
        if (self) self->InteractedWithObjects();
    });
}

}  // namespace

engine::TemplateRef PuzzleOptionsTemplate() {
    return engine::MakeTemplate("PuzzleOptions", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GamePuzzleOptions>();
        screen.screenChangePresets = {{ScreenExit::Back, {"GameSelect", Dir::right}},
                                      {ScreenExit::Next, {"Puzzle", Dir::left}}};
        ui::Backdrop(root, "ui/puzzle/bg_puzzle").SetRaycastTarget(false);
        popup_look::ScreenTitle(root, "puzzle", -190, 200);

        engine::SceneObject& pictures = ui::Rect(
            root, "Pictures", ui::Place::Fill(ui::look::kEdge, kSizesRoom, ui::look::kEdge, 330));
        auto& grid = pictures.AddBehaviour<engine::GridLayout>();
        FillInReadingOrder(grid);
        // The frames and cells are made to kThumb as well, so a different size here would no
        // longer fit them.
        grid.cellSize = kThumb;
        grid.spacing = {110, 80};
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        grid.object().AddBehaviour<GridFit>();
        for (int i = 0; i < kPictures; ++i) PictureButton(pictures, screen, i);
        SizeButtons(root, screen);

        Decoration(root, screen, "DecorationPiece", {0, 0.5f}, {260, -320},
                   "ui/selection/game_puzzle", -12);
        Decoration(root, screen, "DecorationStar", {1, 0.5f}, {-260, 280}, "ui/particles/star", 10);
        auto& freeSpace = root.AddBehaviour<DecorationsInFreeSpace>();
        // These names have to match the ones given to Decoration above, and those calls must come
        // first for Find to meet the objects.
        for (const char* name : {"DecorationPiece", "DecorationStar"})
            freeSpace.decorations.emplace_back(root.Find(name));
        engine::Handle<GamePuzzleOptions> self(&screen);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
