/*
 * Builds the screen on which a child picks the picture to paint. The template stretches the root,
 * adds the GamePaintOptions behaviour with the targets of its exits, then lays out the title, the
 * picture grid and the two corner buttons. Clicks reach the behaviour through a handle: a picture
 * leaves by the Next exit with the pack and the picture's number, the corner buttons by Gallery
 * and Back.
 */
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/paint/game_paint_options.h"
#include "games/paint/paint_templates.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/grid_fit.h"
#include "shell/reading_direction.h"
#include "shell/title_band.h"

namespace {

using Dir = ScreenController::Direction;
constexpr float kPicture = 720;

// The order of creation is the order of layers: the shadow comes before the button, the paper
// before the picture, so the later one lies on top. The index counts from 0, while the cell's name
// counts from 1.
void PictureButton(engine::SceneObject& grid, GamePaintOptions& screen, int index) {
    engine::SceneObject& cell = ui::Rect(grid, "Picture_" + std::to_string(index + 1),
                                         ui::Place::At({0, 1}, {}, {kPicture, kPicture}));
    ui::Panel(cell, "Shadow", ui::Place::Fill(-4, -26, -26, -4), {0.1f, 0.08f, 0.25f, 0.22f})
        .SetRaycastTarget(false);
    // The click runs long after this function returns, so it holds a handle it can test instead of
    // the screen reference.
    engine::Handle<GamePaintOptions> self(&screen);
    engine::Button& button = ui::PushButton(
        cell, "Button", ui::Place::Fill(), "", engine::Handle<UIBehaviour>(&screen),
        ui::ClickSound::Click, [self, index] {
            if (!self) return;
            self->InteractedWithObjects();
            self->ChangeScreen(ScreenExit::Next,
                               {.pack = self->args.pack, .picture = PictureNumber::AtIndex(index)});
        });
    // A thick dark frame around white paper, as everywhere in the app.
    button.object().GetBehaviour<engine::UIImage>()->SetColor(ui::look::kInk);
    // The inset of 14 leaves the button's own ink-coloured image showing as the frame. The
    // picture's inset of 30 then leaves 16 units of white paper around it.
    ui::Panel(button.object(), "Paper", ui::Place::Fill(14, 14, 14, 14), ui::look::kWhite)
        .SetRaycastTarget(false);
    engine::UIImage& picture =
        ui::Image(button.object(), "Picture", ui::Place::Fill(30, 30, 30, 30), "");
    picture.SetPreserveAspect(true);
    // Paper and picture cover the button, so neither may catch the touch meant for it.
    picture.SetRaycastTarget(false);
    // The loop in the template calls this with rising indexes, so images[i] shows picture i.
    screen.images.emplace_back(&picture);
}

}  // namespace

engine::TemplateRef PaintOptionsTemplate() {
    return engine::MakeTemplate("PaintOptions", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GamePaintOptions>();
        screen.screenChangePresets = {{ScreenExit::Back, {"GameSelect", Dir::right}},
                                      {ScreenExit::Next, {"GamePaint", Dir::left}},
                                      {ScreenExit::Gallery, {"Gallery", Dir::left}}};
        ui::Backdrop(root, "ui/paint/bg_paint");
        // The other top corner has a button too: the title keeps clear of both.
        popup_look::ScreenTitle(root, "choose_picture", -170, 200)
            .object()
            .GetBehaviour<TitleBand>()
            ->rightCornerFree = false;

        // The larger inset of 300 leaves room for the title and the corner buttons.
        engine::SceneObject& pictures =
            ui::Rect(root, "Pictures",
                     ui::Place::Fill(ui::look::kEdge, ui::look::kEdge, ui::look::kEdge, 300));
        auto& grid = pictures.AddBehaviour<engine::GridLayout>();
        FillInReadingOrder(grid);
        // Two columns take 2 * 720 + 90 = 1530 units across, and each further row adds 720 + 70 =
        // 790 down, before GridFit has its say.
        grid.cellSize = {kPicture, kPicture};
        grid.spacing = {90, 70};
        grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid.constraintCount = 2;
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        grid.object().AddBehaviour<GridFit>();
        for (int i = 0; i < kPaintPictures; ++i) PictureButton(pictures, screen, i);

        engine::Handle<GamePaintOptions> self(&screen);
        // A picture frame: the child's paintings, whatever pack they belong to.
        // It takes the corner the way back leaves free.
        const bool mirrored = ScreensMirror();
        // Both the anchor and the sign of the inset flip when mirrored, so the button moves
        // inwards from whichever corner it is in.
        ui::PushButton(
            root, "GalleryButton",
            ui::Place::At({mirrored ? 0.0f : 1.0f, 1},
                          {mirrored ? ui::kCornerInset : -ui::kCornerInset, -ui::kCornerInset},
                          {ui::kCornerButton, ui::kCornerButton}),
            "ui/paint/btn_gallery", engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
            [self] {
                if (self) self->ChangeScreen(ScreenExit::Gallery);
            });
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
