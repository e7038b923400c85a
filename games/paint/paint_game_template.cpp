/*
 * Assembles the paint screen as a tree of UI objects and hands their parts to the behaviours that
 * run it. GamePaintTemplate makes GamePaint and PaintScreenLayout first, because Paper and Tools
 * fill in fields of the screen and Tools those of the layout as they build. Tool clicks go through
 * a handle to GamePaint's methods, while the palette's buttons come from two templates that
 * PaintBrushController copies. Tools and palette are created at the centre and left for the layout
 * to place.
 */
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/game_hands.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/paint_region_targets.h"
#include "games/paint/paint_screen_layout.h"
#include "games/paint/paint_templates.h"
#include "games/paint/painting_export.h"
#include "games/paint/stamp_sounds.h"
#include "games/paint/texture_painter.h"
#include "localization/set_localized_text.h"
#include "shell/button_kit.h"
#include "shell/every_choice_in_view.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

constexpr float kPaper = paint::kSheetUnits;  // the square sheet between the tools and palette
constexpr float kOutline = 14;                // the dark frame around the paper
// Paper is centred in this larger square, so 14 units of the dark frame show on each side, 28 in
// all.
constexpr float kSheet = kPaper + 2 * kOutline;
constexpr Vec2 kPaletteCell{240, 240};
constexpr float kTool = 190;
const engine::Color kShadow{0.1f, 0.08f, 0.25f, 0.22f};

// The bold ring round the chosen colour, stamp or tool, shown only while it is chosen.
void Ring(engine::SceneObject& parent, float grow) {
    // Negative insets push the ring outside its parent: grow 18 round a 190 unit tool gives 226,
    // while grow -8 in a 240 unit cell gives 224. The name matters, since AnimateSelected looks
    // for "Ring".
    engine::UIImage& ring =
        ui::Image(parent, "Ring", ui::Place::Fill(-grow, -grow, -grow, -grow), "ui/paint/ring");
    ring.SetRaycastTarget(false);
    ring.object().SetActive(false);
}

// A color button: the tinted drop ("graph") grows in place and is ringed when chosen.
engine::TemplateRef BrushButtonTemplate() {
    return engine::MakeTemplate("PaintBrushButton", [](engine::SceneObject& root) {
        auto& rect = ui::RectOf(root);
        rect.SetSizeOffset(kPaletteCell);
        auto& hit = root.AddBehaviour<engine::UIImage>();
        // Invisible, but it gives the button the whole cell to be pressed in, since the pictures
        // on top ignore touches.
        hit.SetColor(engine::Color::Clear());
        root.AddBehaviour<engine::Button>();
        Ring(root, -8);
        // PaintBrushController finds "graph" and "selected" by name. Without the first a button
        // fails to set up; without the second it no longer grows.
        ui::Image(root, "graph", ui::Place::Center({}, {180, 180}), "ui/paint/swatch")
            .SetRaycastTarget(false);
        engine::SceneObject& marker = ui::Rect(root, "selected", ui::Place::Center({}, {180, 180}));
        // Nothing is drawn for the marker; its position and scale are the target of the choosing
        // tween. The drop grows from 180 to 180 x 1.15 = 207 units, still inside the 224 unit
        // ring.
        marker.SetLocalScale({1.15f, 1.15f, 1});
    });
}

// A stamp button: a card ("bg") carrying the stamp ("bg/graph").
engine::TemplateRef StampButtonTemplate() {
    return engine::MakeTemplate("PaintStampButton", [](engine::SceneObject& root) {
        auto& rect = ui::RectOf(root);
        rect.SetSizeOffset(kPaletteCell);
        auto& hit = root.AddBehaviour<engine::UIImage>();
        hit.SetColor(engine::Color::Clear());
        root.AddBehaviour<engine::Button>();
        Ring(root, -4);
        // The node that moves when the stamp is chosen. The white paper leaves a 10 unit ink
        // border, and the stamp, inset by 18, gets 170 - 36 = 134 units.
        engine::UIImage& card =
            ui::Panel(root, "bg", ui::Place::Center({}, {170, 170}), ui::look::kInk);
        card.SetRaycastTarget(false);
        ui::Panel(card.object(), "paper", ui::Place::Fill(10, 10, 10, 10), ui::look::kWhite)
            .SetRaycastTarget(false);
        engine::UIImage& graph =
            ui::Image(card.object(), "graph", ui::Place::Fill(18, 18, 18, 18), "");
        // Keeps a stamp that is not square from being stretched to the square card.
        graph.SetPreserveAspect(true);
        graph.SetRaycastTarget(false);
        engine::SceneObject& marker = ui::Rect(root, "selected", ui::Place::Center({}, {170, 170}));
        marker.SetLocalScale({1.12f, 1.12f, 1});
    });
}

// The sheet: shadow, dark frame, white paper that masks what the zoom pushes past its edge,
// and inside it the drawing area with the painting and the stamps.
engine::SceneObject& Paper(engine::SceneObject& root, GamePaint& screen) {
    engine::SceneObject& sheet = ui::Rect(root, "Sheet", ui::Place::Center({}, {kSheet, kSheet}));
    ui::Panel(sheet, "PaperShadow", ui::Place::Center({18, -24}, {kSheet, kSheet}), kShadow)
        .SetRaycastTarget(false);
    ui::Panel(sheet, "PaperFrame", ui::Place::Fill(), ui::look::kInk);
    engine::UIImage& paper =
        ui::Panel(sheet, "Paper", ui::Place::Center({}, {kPaper, kPaper}), ui::look::kWhite);
    paper.object().AddBehaviour<engine::RectMask>();
    screen.paperLimits = &ui::RectOf(paper.object());

    // A child of the masked paper and equal to it in size, so at rest the edges meet and only a
    // zoomed or moved area is cut.
    engine::SceneObject& area =
        ui::Rect(paper.object(), "DrawingArea", ui::Place::Center({}, {kPaper, kPaper}));
    ui::Panel(area, "Touch", ui::Place::Fill(), engine::Color::Clear());
    auto& canvas = area.AddBehaviour<GamePaintCanvas>();
    screen.drawingArea = &ui::RectOf(area);
    auto& view = ui::Rect(area, "Painting", ui::Place::Fill()).AddBehaviour<TexturePainterView>();
    engine::SceneObject& stampArea = ui::Rect(area, "Stamps", ui::Place::Fill());
    canvas.stampArea = &ui::RectOf(stampArea);

    // The painter sits on its own child of the root, outside the sheet. The view, the screen and
    // the region targets reach it by pointer, and referenceArea ties it back to the drawing area.
    engine::SceneObject& surface = root.CreateChild("PaintSurface");
    auto& painter = surface.AddBehaviour<TexturePainter>();
    painter.referenceArea = &ui::RectOf(area);
    painter.paintingLayer.emplace_back(&stampArea);
    painter.paperColor = ui::look::kWhite;
    view.painter = &painter;
    screen.paintComponent = &painter;
    area.AddBehaviour<PaintRegionTargets>().painter = &painter;
    return sheet;
}

engine::Button& Tool(engine::SceneObject& parent, const char* name, const char* sprite,
                     GamePaint& screen, std::function<void(GamePaint&)> act) {
    // The click holds a handle and its own copy of act, because it outlives this call; with no
    // screen behind the handle it does nothing.
    engine::Handle<GamePaint> self(&screen);
    engine::Button& b =
        ui::PushButton(parent, name, ui::Place::Center({}, {kTool, kTool}), sprite,
                       engine::Handle<UIBehaviour>(&screen), ui::ClickSound::Click, [self, act] {
                           if (self) act(*self);
                       });
    Ring(b.object(), 18);
    return b;
}

// The tools (modes, undo, widths, clear; the tick apart), the chosen colour shown large and the
// palette with every choice in view; PaintScreenLayout places them for the screen's shape.
void Tools(engine::SceneObject& screenRoot, GamePaint& screen, PaintScreenLayout& layout) {
    // Over the whole screen, so the layout places everything in the screen's own coordinates.
    engine::SceneObject& root = ui::Rect(screenRoot, "Tools", ui::Place::Fill());
    // Each call appends to layout.tools, so the order of the calls below is the order in that
    // list: fill, brush, eraser, stamp, undo, three widths, clear, nine in all.
    const auto add = [&](const char* name, const char* sprite,
                         std::function<void(GamePaint&)> act) -> engine::Handle<engine::UIImage> {
        engine::Button& b = Tool(root, name, sprite, screen, std::move(act));
        layout.tools.emplace_back(&ui::RectOf(b.object()));
        return b.object().GetBehaviour<engine::UIImage>();
    };
    screen.fillModeImage =
        add("FillButton", "ui/paint/btn_fill", [](GamePaint& s) { s.ChangeMode(PaintMode::Fill); });
    screen.brushModeImage = add("BrushButton", "ui/paint/btn_brush",
                                [](GamePaint& s) { s.ChangeMode(PaintMode::Brush); });
    screen.eraserModeImage = add("EraserButton", "ui/paint/btn_eraser",
                                 [](GamePaint& s) { s.ChangeMode(PaintMode::Erase); });
    screen.stampModeImage = add("StampButton", "ui/paint/btn_stamp",
                                [](GamePaint& s) { s.ChangeMode(PaintMode::Stamp); });
    add("UndoButton", "ui/paint/btn_undo", [](GamePaint& s) { s.Undo(); });
    const char* const widths[] = {"ui/paint/btn_width_thin", "ui/paint/btn_width_medium",
                                  "ui/paint/btn_width_thick"};
    for (int i = 0; i < 3; ++i) {
        // Copied into the click, since the loop is over by the time it runs. Picture, size and
        // brushSizeImages entry share the index i, so widths has to follow the order of
        // kBrushSizes, which needs at least three entries.
        const paint::BrushSize size = paint::kBrushSizes[std::size_t(i)];
        screen.brushSizeImages.push_back(add(("BrushSize" + std::to_string(i + 1)).c_str(),
                                             widths[i],
                                             [size](GamePaint& s) { s.ChooseBrushSize(size); }));
    }
    add("ClearButton", "ui/paint/btn_clear", [](GamePaint& s) { s.AskToClear(); });
    // Made with Tool and not with add, which keeps it out of layout.tools; the layout gets it
    // separately as save.
    engine::Button& save =
        Tool(root, "SaveButton", "ui/paint/btn_save", screen, [](GamePaint& s) { s.Save(); });
    layout.save = &ui::RectOf(save.object());
    screen.saveButtonImage = save.object().GetBehaviour<engine::UIImage>();
    screen.saveSprite = ui::Sprite("ui/paint/btn_save");
    screen.saveFailedSprite = ui::Sprite("ui/paint/btn_save_failed");
    engine::UIImage& current =
        ui::Image(root, "CurrentChoice", ui::Place::Center({}, {300, 300}), "ui/paint/swatch");
    current.SetPreserveAspect(true);
    current.SetRaycastTarget(false);
    Ring(current.object(), 10);
    // Ring has just made this child, so Find has something to return. The large choice wears its
    // ring from the start.
    current.object().Find("Ring")->SetActive(true);
    layout.current = &ui::RectOf(current.object());

    engine::UIImage& frame =
        ui::Panel(root, "PaletteFrame", ui::Place::Center({}, {600, 1400}), ui::look::kInk);
    frame.SetRaycastTarget(false);
    layout.palette = &ui::RectOf(frame.object());
    engine::UIImage& view =
        ui::Panel(frame.object(), "Palette", ui::Place::Fill(12, 12, 12, 12), ui::look::kPaper);
    engine::SceneObject& content = ui::Rect(view.object(), "List", ui::Place::Fill());
    auto& grid = content.AddBehaviour<engine::GridLayout>();
    // Two columns need 2 x 240 + 16 = 496 units across at this starting cell size. The layout gets
    // the same grid through paletteGrid.
    grid.cellSize = kPaletteCell;
    grid.spacing = {16, 16};
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    content.AddBehaviour<EveryChoiceInView>();
    layout.paletteGrid = &grid;
    layout.paletteInset = 12 + 24;  // the frame's border and the padding round the cells

    // The palette has no buttons until PaintBrushController::Init is called with the choices; here
    // it only gets the list, the two templates and the large image.
    auto& palette = view.object().AddBehaviour<PaintBrushController>();
    palette.listRoot = &ui::RectOf(content);
    palette.brushTemplate = BrushButtonTemplate();
    palette.stampTemplate = StampButtonTemplate();
    palette.current = &current;
    // Why a save failed, for the grown-up: the child has the tick's grey look.
    engine::UIImage& note =
        ui::Panel(root, "SaveProblem", ui::Place::Center({}, {700, 260}), ui::look::kWhite);
    note.SetRaycastTarget(false);
    engine::UIText& why = ui::Text(note.object(), "Text", ui::Place::Fill(20, 10, 20, 10), "",
                                   ui::look::kSmall, ui::look::kInk);
    why.SetRaycastTarget(false);
    // The panel is what is hidden, while saveProblem points at the text inside it: setting the
    // text alone does not show the note.
    note.object().SetActive(false);
    screen.saveProblem = &why;
    layout.saveNote = &ui::RectOf(note.object());
}

// A card over the paper that says what is happening ("loading", "saving").
engine::SceneObject& Indicator(engine::SceneObject& sheet, const char* name, const char* word) {
    engine::UIImage& card =
        ui::Panel(sheet, name, ui::Place::Center({}, {900, 620}), ui::look::kInk);
    ui::Panel(card.object(), "Paper", ui::Place::Fill(14, 14, 14, 14), ui::look::kPaper)
        .SetRaycastTarget(false);
    ui::Image(card.object(), "Icon", ui::Place::Center({0, 90}, {260, 260}), "ui/common/loading")
        .SetRaycastTarget(false);
    engine::UIText& text = ui::Text(
        card.object(), "Label", ui::Place::Center({0, -170}, {820, 150}), word, ui::look::kLabel);
    text.object().AddBehaviour<SetLocalizedText>();
    // Hidden until the object returned here is switched on. As a child of the sheet, the card goes
    // wherever the sheet is placed.
    card.object().SetActive(false);
    return card.object();
}

}  // namespace

engine::TemplateRef GamePaintTemplate() {
    return engine::MakeTemplate("GamePaint", [](engine::SceneObject& root) {
        // Anchored to opposite corners with no extra size, so the screen is as large as its
        // parent.
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GamePaint>();
        screen.screenChangePresets = {{ScreenExit::Back, {"PaintOptions", Dir::right}}};
        // A name without a sprite is skipped and leaves no gap: if only the second name has none,
        // the third becomes stamp 1.
        for (const char* name : kStampNames)
            if (auto sprite = ui::Sprite(std::string("ui/paint/stamps/") + name))
                screen.stamps.push_back(sprite);
        root.AddBehaviour<StampSounds>();

        ui::Backdrop(root, "ui/paint/bg_paint");
        auto& layout = root.AddBehaviour<PaintScreenLayout>();
        // The sheet is needed by the indicators below, which are added after the paper and so come
        // later among its children.
        engine::SceneObject& sheet = Paper(root, screen);
        layout.sheet = &ui::RectOf(sheet);
        layout.sheetSize = kSheet;
        layout.toolSize = kTool;
        Tools(root, screen, layout);
        screen.loadingIndicator = &Indicator(sheet, "LoadingIndicator", "loading");
        screen.savingIndicator = &Indicator(sheet, "SavingIndicator", "saving");

        engine::Handle<GamePaint> self(&screen);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        AddPaintHand(screen);
    });
}
