/*
 * Builds the picture choice of the differences game: a title, a grid for thumbnails, a row of
 * difference counts and a back button. The grid starts empty, because the number of pictures
 * depends on the pack; the template stores a callback in addPictures that fills it once the pack
 * is known. A tap on a count goes to the DifferenceCountChoice on the row, while a tap on a
 * picture leaves the screen with the pack and picture number. Callbacks that outlive the building
 * hold handles and test them before use.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/difference_count.h"
#include "games/differences/differences_options.h"
#include "games/differences/differences_templates.h"
#include "packs/pack_asset_manager.h"
#include "packs/progress.h"
#include "packs/progress_mark.h"
#include "packs/set_pack_sprite.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/grid_fit.h"
#include "shell/reading_direction.h"

namespace {

using Dir = ScreenController::Direction;

constexpr engine::Vec2 kThumb{960, 720};

// The grid's GridFit shrinks the thumbnails where the screen is too small for them.
constexpr engine::Vec2 kCell{kThumb.x + 60, kThumb.y + 60};
// The row of difference counts under the pictures, like the puzzle's piece counts.
constexpr engine::Vec2 kCountButton{220, 220};
// Measured from centre to centre, so 220 wide buttons stand 42 apart. The chosen ring is 220 *
// 1.18 = 259.6 wide, just under this step, so the rings of neighbours don't touch.
constexpr float kCountStep = 262;
constexpr float kCountsRoom = 330;  // kept free under the pictures

// The object name, the sprite name and the progress mark count pictures from 1, while
// PictureNumber::AtIndex takes the index from 0. Index 0 gives Picture_1 and the sprite
// game_errors_1_a.
void PictureButton(engine::SceneObject& grid, int index, DifferencesOptions& screen) {
    const std::string n = std::to_string(index + 1);
    engine::SceneObject& cell = ui::Rect(grid, "Picture_" + n, ui::Place::At({0, 1}, {}, kCell));
    // The outline and shadow stay put; the thumbnail on them shrinks while held.
    popup_look::Shape(cell, "Frame", ui::Place::Fill(), ui::look::kWhite, 48)
        .SetRaycastTarget(false);
    engine::Handle<DifferencesOptions> self(&screen);
    // The inset of 30 on each side takes back the 60 that kCell adds: 1020 x 780 leaves 960 x 720,
    // which is kThumb.
    engine::Button& button = ui::PushButton(
        cell, "Button", ui::Place::Fill(30, 30, 30, 30), "", engine::Handle<UIBehaviour>(&screen),
        ui::ClickSound::Click, [self, index] {
            if (!self) return;
            // The pack is read from the screen's arguments at the moment of the tap; Next must
            // have an entry in the screen's presets.
            self->ChangeScreen(ScreenExit::Next,
                               {.pack = self->args.pack, .picture = PictureNumber::AtIndex(index)});
        });
    button.object().AddBehaviour<SetPackSprite>().asset = "game_errors_" + n + "_a";
    // A magnifier badge says which game the pictures are for.
    ui::Image(button.object(), "Badge", ui::Place::At({1, 0}, {-70, 70}, {170, 170}),
              "ui/differences/magnifier")
        .SetRaycastTarget(false);
    ProgressMarkOn(cell, ui::Place::At({1, 1}, {-50, -50}, {170, 170}), ProgressGame::Differences,
                   index + 1);
}

void CountButtons(engine::SceneObject& root, DifferencesOptions& screen) {
    const int n = static_cast<int>(kDifferenceCounts.size());
    // There is one step fewer than there are buttons, plus one full button: three counts would
    // need 262 * 2 + 220 = 744.
    const engine::Vec2 rowSize{kCountStep * float(n - 1) + kCountButton.x, kCountButton.y};
    // The centre lies 175 above the bottom edge, so the row reaches from 65 to 285 and stays
    // inside the 330 kept free for it.
    engine::SceneObject& row =
        ui::Rect(root, "Counts", ui::Place::At({0.5f, 0}, {0, kCountsRoom / 2 + 10}, rowSize));
    row.AddBehaviour<FitToParent>();
    auto& choice = row.AddBehaviour<DifferenceCountChoice>();
    const engine::Handle<DifferenceCountChoice> chooser(&choice);
    for (int i = 0; i < n; ++i) {
        const DifferenceCount count = kDifferenceCounts[std::size_t(i)];
        const std::string differences = std::to_string(DifferencesIn(count));
        // Positions start at the row's left edge, so the first centre is half a button in, at 110,
        // and the next at 372.
        engine::SceneObject& cell =
            ui::Rect(row, "Differences_" + differences,
                     ui::Place::At({0, 0.5f}, {kCountButton.x / 2 + kCountStep * float(i), 0},
                                   kCountButton));
        // Behind the button, so the ring shows around it.
        engine::UIImage& mark = ui::Image(
            cell, "Chosen", ui::Place::Center({}, kCountButton * 1.18f), "ui/puzzle/size_chosen");
        // The ring is larger than its button and must not take the taps around it.
        mark.SetRaycastTarget(false);
        ui::PushButton(cell, "Button", ui::Place::Fill(), "ui/differences/count_" + differences,
                       engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
                       [chooser, count] {
                           if (chooser) chooser->Choose(count);
                       });
        // The choice gets the count together with its cell and ring, so the order of its options
        // is that of kDifferenceCounts.
        choice.options.push_back({count, &cell, &mark.object()});
    }
}

}  // namespace

engine::TemplateRef DifferencesOptionsTemplate() {
    return engine::MakeTemplate("DifferencesOptions", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<DifferencesOptions>();
        screen.screenChangePresets = {{ScreenExit::Back, {"GameSelect", Dir::right}},
                                      {ScreenExit::Next, {"Differences", Dir::left}}};

        ui::Backdrop(root, "ui/differences/bg_differences");
        popup_look::ScreenTitle(root, "choose_picture", -170, 180);

        // The bottom margin is the room for the counts; HideCountChoice can later lower such a
        // margin when a count is fixed. The 290 at the top leaves room for the title.
        engine::SceneObject& pictures = ui::Rect(
            root, "Pictures", ui::Place::Fill(ui::look::kEdge, kCountsRoom, ui::look::kEdge, 290));
        auto& grid = pictures.AddBehaviour<engine::GridLayout>();
        FillInReadingOrder(grid);
        grid.cellSize = kCell;
        grid.spacing = {90, 60};
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        grid.object().AddBehaviour<GridFit>();
        // As many as the screen's pack has, once the screen knows its pack.
        screen.addPictures = [grid = engine::Handle<engine::SceneObject>(&pictures)](
                                 DifferencesOptions& self, const PackId& pack) {
            if (!grid) return;
            // A pack with no differences pictures gives 0 and leaves the grid empty. Calling this
            // twice would add a second set, since nothing is cleared first.
            const int count = DifferencesPictureCount(pack.id());
            for (int i = 0; i < count; ++i) PictureButton(*grid, i, self);
        };
        CountButtons(root, screen);

        engine::Handle<DifferencesOptions> self(&screen);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
