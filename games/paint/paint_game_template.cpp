#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/paint_screen_layout.h"
#include "games/paint/paint_templates.h"
#include "games/paint/painting_export.h"
#include "games/paint/stamp_sounds.h"
#include "games/paint/texture_painter.h"
#include "localization/set_localized_text.h"
#include "packs/grid_content_fit.h"
#include "shell/button_kit.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

constexpr float kPaper = paint::kSheetUnits;  // the square sheet, left of the tools
constexpr float kPaperLeft = 330;             // clear of the back button's column
constexpr float kOutline = 14;                // the dark frame around the paper
constexpr float kSheet = kPaper + 2 * kOutline;
constexpr float kColumn = 470;  // the tools column on the right
constexpr Vec2 kPaletteCell{400, 200};
constexpr float kToolsHeight = 460;  // three rows of tool buttons above the palette
constexpr float kSmallTool = 130;    // three of them side by side in the column
constexpr float kToolStep = 140;     // from one tool's centre to the next, across and down
constexpr float kFirstRow = -75;
const engine::Color kShadow{0.1f, 0.08f, 0.25f, 0.22f};

// A color button: the tinted drop ("graph") slides left and grows when chosen.
engine::TemplateRef BrushButtonTemplate() {
    return engine::MakeTemplate("PaintBrushButton", [](engine::SceneObject& root) {
        auto& rect = ui::RectOf(root);
        rect.SetSizeDelta(kPaletteCell);
        auto& hit = root.AddBehaviour<engine::UIImage>();
        hit.SetColor(engine::Color::Clear());
        root.AddBehaviour<engine::Button>();
        ui::Image(root, "graph", ui::Place::Center({30, 0}, {170, 170}), "ui/paint/swatch")
            .SetRaycastTarget(false);
        engine::SceneObject& marker =
            ui::Rect(root, "selected", ui::Place::Center({-50, 0}, {170, 170}));
        marker.SetLocalScale({1.2f, 1.2f, 1});
    });
}

// A stamp button: a card ("bg") carrying the stamp ("bg/graph").
engine::TemplateRef StampButtonTemplate() {
    return engine::MakeTemplate("PaintStampButton", [](engine::SceneObject& root) {
        auto& rect = ui::RectOf(root);
        rect.SetSizeDelta(kPaletteCell);
        auto& hit = root.AddBehaviour<engine::UIImage>();
        hit.SetColor(engine::Color::Clear());
        root.AddBehaviour<engine::Button>();
        engine::UIImage& card =
            ui::Panel(root, "bg", ui::Place::Center({30, 0}, {180, 180}), ui::look::kInk);
        card.SetRaycastTarget(false);
        ui::Panel(card.object(), "paper", ui::Place::Fill(10, 10, 10, 10), ui::look::kWhite)
            .SetRaycastTarget(false);
        engine::UIImage& graph =
            ui::Image(card.object(), "graph", ui::Place::Fill(18, 18, 18, 18), "");
        graph.SetPreserveAspect(true);
        graph.SetRaycastTarget(false);
        engine::SceneObject& marker =
            ui::Rect(root, "selected", ui::Place::Center({-50, 0}, {180, 180}));
        marker.SetLocalScale({1.2f, 1.2f, 1});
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

    engine::SceneObject& area =
        ui::Rect(paper.object(), "DrawingArea", ui::Place::Center({}, {kPaper, kPaper}));
    ui::Panel(area, "Touch", ui::Place::Fill(), engine::Color::Clear());
    auto& canvas = area.AddBehaviour<GamePaintCanvas>();
    screen.drawingArea = &ui::RectOf(area);
    auto& view = ui::Rect(area, "Painting", ui::Place::Fill()).AddBehaviour<TexturePainterView>();
    engine::SceneObject& stampArea = ui::Rect(area, "Stamps", ui::Place::Fill());
    canvas.stampArea = &ui::RectOf(stampArea);

    engine::SceneObject& surface = root.CreateChild("PaintSurface");
    auto& painter = surface.AddBehaviour<TexturePainter>();
    painter.referenceArea = &ui::RectOf(area);
    painter.paintingLayer.emplace_back(&stampArea);
    painter.paperColor = ui::look::kWhite;
    view.painter = &painter;
    screen.paintComponent = &painter;
    return sheet;
}

engine::Button& Tool(engine::SceneObject& parent, const char* name, Vec2 pos, float size,
                     const char* sprite, GamePaint& screen, std::function<void(GamePaint&)> act) {
    engine::Handle<GamePaint> self(&screen);
    return ui::PushButton(parent, name, ui::Place::At({0.5f, 1}, pos, {size, size}), sprite,
                          engine::Handle<BehaviourExtended>(&screen), ui::ClickSound::Click,
                          [self, act] {
                              if (self) act(*self);
                          });
}

// The tools: undo, clear and save on top; the three modes; the three brush widths; then the
// scrolling palette.
void Tools(engine::SceneObject& root, GamePaint& screen, PaintScreenLayout& layout) {
    engine::SceneObject& column = ui::Rect(
        root, "Tools",
        {{1, 0}, {1, 1}, {-ui::look::kEdge - kColumn / 2, 0}, {kColumn, -2 * ui::look::kEdge}});
    layout.tools = &ui::RectOf(column);
    // Places a tool at (column, row) of the three by three block; its image is returned.
    const auto add = [&](const char* name, int col, int row, const char* sprite,
                         std::function<void(GamePaint&)> act) -> engine::Handle<engine::UIImage> {
        engine::Button& b =
            Tool(column, name, {kToolStep * float(col - 1), kFirstRow - kToolStep * float(row)},
                 kSmallTool, sprite, screen, std::move(act));
        layout.buttons.emplace_back(&ui::RectOf(b.object()));
        return b.object().GetBehaviour<engine::UIImage>();
    };
    add("UndoButton", 0, 0, "ui/paint/btn_undo", [](GamePaint& s) { s.Undo(); });
    add("ClearButton", 1, 0, "ui/paint/btn_clear", [](GamePaint& s) { s.Clear(); });
    screen.saveButtonImage =
        add("SaveButton", 2, 0, "ui/paint/btn_save", [](GamePaint& s) { s.Save(); });
    screen.fillModeImage = add("FillButton", 0, 1, "ui/paint/btn_fill",
                               [](GamePaint& s) { s.ChangeMode(PaintMode::Fill); });
    screen.brushModeImage = add("BrushButton", 1, 1, "ui/paint/btn_brush",
                                [](GamePaint& s) { s.ChangeMode(PaintMode::Brush); });
    screen.stampModeImage = add("StampButton", 2, 1, "ui/paint/btn_stamp",
                                [](GamePaint& s) { s.ChangeMode(PaintMode::Stamp); });
    const char* const widths[] = {"ui/paint/btn_width_thin", "ui/paint/btn_width_medium",
                                  "ui/paint/btn_width_thick"};
    for (int i = 0; i < 3; ++i) {
        const paint::BrushSize size = paint::kBrushSizes[std::size_t(i)];
        screen.brushSizeImages.push_back(add(("BrushSize" + std::to_string(i + 1)).c_str(), i, 2,
                                             widths[i],
                                             [size](GamePaint& s) { s.ChooseBrushSize(size); }));
    }
    screen.saveSprite = ui::Sprite("ui/paint/btn_save");
    screen.saveFailedSprite = ui::Sprite("ui/paint/btn_save_failed");

    engine::UIImage& frame =
        ui::Panel(column, "PaletteFrame", ui::Place::Fill(0, 0, 0, kToolsHeight), ui::look::kInk);
    frame.SetRaycastTarget(false);
    layout.palette = &ui::RectOf(frame.object());
    engine::UIImage& view =
        ui::Panel(frame.object(), "Palette", ui::Place::Fill(12, 12, 12, 12), ui::look::kPaper);
    auto& scroll = view.object().AddBehaviour<engine::ScrollView>();
    engine::SceneObject& content =
        ui::Rect(view.object(), "List", {{0, 1}, {1, 1}, {0, 0}, {0, 1900}, {0.5f, 1}});
    auto& grid = content.AddBehaviour<engine::GridLayout>();
    grid.cellSize = kPaletteCell;
    grid.spacing = {0, 16};
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    // Centred in a list that is exactly as tall as its rows and padding: the padding lies above
    // the first row too, so a chosen entry, drawn larger, keeps its whole frame in view.
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& fit = content.AddBehaviour<GridContentFit>();
    fit.viewport = &ui::RectOf(view.object());
    fit.padding = 24;
    layout.paletteGrid = &grid;
    layout.paletteInset = 12 + 24;  // the frame's border and the list's padding
    scroll.content = &ui::RectOf(content);
    screen.rightScrollView = &scroll;

    auto& palette = view.object().AddBehaviour<PaintBrushController>();
    palette.listRoot = &ui::RectOf(content);
    palette.brushTemplate = BrushButtonTemplate();
    palette.stampTemplate = StampButtonTemplate();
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
    card.object().SetActive(false);
    return card.object();
}

}  // namespace

engine::TemplateRef GamePaintTemplate() {
    return engine::MakeTemplate("GamePaint", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeDelta({0, 0});
        auto& screen = root.AddBehaviour<GamePaint>();
        screen.screenChangePresets = {{ScreenExit::Back, {"PaintOptions", Dir::right}}};
        for (const char* name : kStampNames)
            if (auto sprite = ui::Sprite(std::string("ui/paint/stamps/") + name))
                screen.stamps.push_back(sprite);
        root.AddBehaviour<StampSounds>();

        ui::Backdrop(root, "ui/paint/bg_paint");
        auto& layout = root.AddBehaviour<PaintScreenLayout>();
        engine::SceneObject& sheet = Paper(root, screen);
        layout.sheet = &ui::RectOf(sheet);
        layout.sheetSize = kSheet;
        layout.sheetLeft = kPaperLeft - kOutline;
        layout.column = kColumn;
        layout.buttonsHeight = kToolsHeight;
        Tools(root, screen, layout);
        screen.loadingIndicator = &Indicator(sheet, "LoadingIndicator", "loading");
        screen.savingIndicator = &Indicator(sheet, "SavingIndicator", "saving");

        engine::Handle<GamePaint> self(&screen);
        ui::BackButton(root, engine::Handle<BehaviourExtended>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
    });
}
