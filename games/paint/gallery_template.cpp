// The gallery of the child's paintings: a scrolling grid of them under a title, the back
// button, the show button, and the show itself over everything, hidden until it plays.
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/paint/gallery_screen.h"
#include "games/paint/paint_templates.h"
#include "packs/grid_content_fit.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/reading_direction.h"
#include "shell/title_band.h"

namespace {

using Dir = ScreenController::Direction;
// The margin the scrolling view leaves for the title; its other three margins are kEdge.
constexpr float kTitleBand = 340;

// Adds an ink backdrop over the whole root, the picture 40 units inside it, and over both a clear
// button that takes the tap. StartShow and StopShow switch the backdrop, so the picture and the
// button come and go with it.
void Show(engine::SceneObject& root, GalleryScreen& screen) {
    engine::Handle<GalleryScreen> self(&screen);
    engine::UIImage& backdrop = ui::Panel(root, "Show", ui::Place::Fill(), ui::look::kInk);
    engine::UIImage& picture =
        ui::Image(backdrop.object(), "Picture", ui::Place::Fill(40, 40, 40, 40), "");
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    // A tap anywhere ends the show.
    ui::PushButton(backdrop.object(), "Stop", ui::Place::Fill(), "",
                   engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
                   [self] {
                       if (self) self->StopShow();
                   })
        .object()
        .GetBehaviour<engine::UIImage>()
        ->SetColor(engine::Color::Clear());
    screen.show = &backdrop.object();
    screen.showPicture = &picture;
    backdrop.object().SetActive(false);
}

}  // namespace

engine::TemplateRef GalleryTemplate() {
    return engine::MakeTemplate("Gallery", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GalleryScreen>();
        // GalleryScreen::Open leaves through Next and the back button through Back; the two move
        // in opposite directions.
        screen.screenChangePresets = {{ScreenExit::Back, {"PaintOptions", Dir::right}},
                                      {ScreenExit::Next, {"GamePaint", Dir::left}}};
        engine::Handle<GalleryScreen> self(&screen);
        ui::Backdrop(root, "ui/paint/bg_paint").SetRaycastTarget(false);
        // The other top corner has a button too: the title keeps clear of both.
        popup_look::ScreenTitle(root, "my_paintings", -170, 200)
            .object()
            .GetBehaviour<TitleBand>()
            ->rightCornerFree = false;

        engine::SceneObject& view = ui::Rect(
            root, "PaintingScroll",
            ui::Place::Fill(ui::look::kEdge, ui::look::kEdge, ui::look::kEdge, kTitleBand));
        // The clear panel gives a drag something to land on between the paintings.
        ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
        auto& scroll = view.AddBehaviour<engine::ScrollView>();
        // Anchored along the view's top edge with its pivot there too, so the content is as wide
        // as the view and a change of height moves only its lower edge.
        engine::SceneObject& content =
            ui::Rect(view, "Paintings", {{0, 1}, {1, 1}, {0, 0}, {0, 1400}, {0.5f, 1}});
        auto& grid = content.AddBehaviour<engine::GridLayout>();
        // The same size as kCell in gallery_screen.cpp, with which Init makes the cells: change
        // both together. With the spacing, a new cell starts every 620 units.
        grid.cellSize = {560, 560};
        grid.spacing = {60, 60};
        grid.childAlignment = engine::TextAnchor::MiddleCenter;
        content.AddBehaviour<GridContentFit>().viewport = &ui::RectOf(view);
        scroll.content = &ui::RectOf(content);
        // GalleryScreen::Init builds no cells at all when this is not set.
        screen.grid = &content;

        // The corner the back button leaves free: top-left where screens mirror.
        const bool mirrored = ScreensMirror();
        // Anchor and inset change sides together: mirrored, the button hangs from x = 0 and moves
        // right by kCornerInset; otherwise it hangs from x = 1 and moves left by as much.
        engine::Button& play = ui::PushButton(
            root, "ShowButton",
            ui::Place::At({mirrored ? 0.0f : 1.0f, 1},
                          {mirrored ? ui::kCornerInset : -ui::kCornerInset, -ui::kCornerInset},
                          {ui::kCornerButton, ui::kCornerButton}),
            "ui/common/btn_play", engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click,
            [self] {
                if (self) self->StartShow();
            });
        screen.showButton = &play.object();
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        // Built last, so that the show lies over the grid, the title and both corner buttons.
        Show(root, screen);
    });
}
