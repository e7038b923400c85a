/*
 * Builds the puzzle screen's object tree, with GamePuzzle on the root pointing to the parts it
 * drives. The pieces are not built with the rest: Board leaves a layPieces function on the screen
 * that makes them once a grid is given. Siblings added later lie over earlier ones, so the order
 * of creation decides what covers what and which object gets a tap. The order of wiring matters
 * too: TapToPlace must exist before the tap surfaces look it up, and Board must run before the
 * waiting area takes its container.
 */
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/game_hands.h"
#include "games/puzzle/board_cell_targets.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_look.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/puzzle/puzzle_shader.h"
#include "games/puzzle/puzzle_templates.h"
#include "games/puzzle/starting_area_layout.h"
#include "games/puzzle/tap_to_place.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"
#include "shell/focus_targets.h"
#include "shell/keeps_clear.h"

namespace {

using Dir = ScreenController::Direction;
using engine::Vec2;

// The picture's 4:3 at every piece count; the cells follow from the grid.
constexpr Vec2 kBoard{1600, 1200};
// Only where the board starts: StartingAreaLayout moves and scales it when it lays out the screen.
// Effects uses the same point for the end burst.
constexpr Vec2 kBoardPos{0, -40};

constexpr const char* kVariants[] = {"ui/puzzle/tab_round", "ui/puzzle/tab_wide",
                                     "ui/puzzle/tab_small", "ui/puzzle/tab_dovetail"};

// Makes the piece for cell k as a clear panel at its solved place, with a glow and one image per
// side as children, so moving the panel moves the whole piece.
void Piece(engine::SceneObject& board, GamePuzzle& screen, puzzle::Grid grid, int k) {
    // The grid divides the fixed board: 4 columns by 3 rows would give cells of 400 by 400.
    const Vec2 cell{kBoard.x / float(grid.columns), kBoard.y / float(grid.rows)};
    // Each side element is one cell in size, centred on the middle of its side.
    const Vec2 sideOffset[puzzle::kSides] = {
        {-cell.x / 2, 0}, {0, cell.y / 2}, {cell.x / 2, 0}, {0, -cell.y / 2}};
    // The piece's own cell catches the finger; the sides only draw.
    engine::UIImage& hit = ui::Panel(board, "Piece_" + std::to_string(k),
                                     ui::Place::Center(puzzle::PlaceOnBoard(grid, kBoard, k), cell),
                                     engine::Color::Clear());
    engine::SceneObject& o = hit.object();
    // Its tabs reach a fifth of a cell past it.
    const float tabs = (GamePuzzlePiece::kWithTabs - 1) / 2;
    // kWithTabs measures the cell with the tabs on both of its opposite sides, so half of what
    // exceeds 1 is the reach on each. A fifth of a 400-unit cell is 80 units.
    o.AddBehaviour<KeepsClear>().reach = {tabs * cell.x, tabs * cell.y, tabs * cell.x,
                                          tabs * cell.y};
    auto& piece = o.AddBehaviour<GamePuzzlePiece>();
    piece.waitingScale = puzzle::WaitingScale(grid, kBoard);
    // Behind the sides: the glow of a piece lifted by a tap.
    engine::UIImage& glow =
        ui::Image(o, "Glow", ui::Place::Center({}, cell * 1.9f), "ui/puzzle/piece_glow");
    // The glow is larger than the cell; if it took touches, it would catch those meant for
    // neighbouring pieces.
    glow.SetRaycastTarget(false);
    glow.object().SetActive(false);
    piece.glow = &glow.object();
    // One index runs through sideOffset, shape.index and piece.sides: left, top, right, bottom.
    // Reordering one of them means reordering all.
    for (int side = 0; side < puzzle::kSides; ++side) {
        engine::UIImage& image =
            ui::Image(o, "Side_" + std::to_string(side), ui::Place::Center(sideOffset[side], cell),
                      "ui/puzzle/piece_border");
        image.SetRaycastTarget(false);
        // All sides of all pieces share this one material; what differs from side to side goes
        // into PuzzleMeshOverride instead.
        image.SetMaterial(screen.puzzleMaterial);
        auto& shape = image.object().AddBehaviour<PuzzleMeshOverride>();
        // All four sides get the whole cell's part of the picture, not a quarter of it each.
        shape.uvRect = puzzle::CellOf(grid, k);
        shape.index = side;
        // Laid on a live board, the piece has already run its creation hook.
        shape.gamePuzzlePiece = &piece;
        piece.sides[side] = &shape;
    }
    // Appends without clearing, so pieces[k] is the piece of cell k only when the list was empty
    // before laying.
    screen.pieces.emplace_back(&piece);
}

// Fills the parent with an invisible panel that still takes taps. The TapToPlace is looked up here
// once, so it must already be on the screen's object.
engine::SceneObject& AddTapSurface(engine::SceneObject& parent, const char* name,
                                   GamePuzzle& screen, bool board) {
    engine::UIImage& surface = ui::Panel(parent, name, ui::Place::Fill(), engine::Color::Clear());
    auto& taps = surface.object().AddBehaviour<TapSurface>();
    taps.taps = screen.object().GetBehaviour<TapToPlace>();
    taps.isBoard = board;
    return surface.object();
}

// Adds the layers from back to front: paper, picture, frame, tap surface. The pieces come last,
// when layPieces runs, and so lie over all of them.
void Board(engine::SceneObject& root, GamePuzzle& screen) {
    engine::SceneObject& board = ui::Rect(root, "Board", ui::Place::Center(kBoardPos, kBoard));
    screen.boardContainer = &ui::RectOf(board);
    const float frame = ui::puzzle::kFrame;
    // The frame is drawn outside the board's rectangle, so the room kept clear has to include it.
    board.AddBehaviour<KeepsClear>().reach = {frame, frame, frame, frame};
    ui::Panel(board, "Paper", ui::Place::Fill(), ui::look::kPaper).SetRaycastTarget(false);
    // At 0.35 alpha over the paper the picture is a faint guide to where the pieces go.
    engine::UIImage& picture = ui::Image(board, "Picture", ui::Place::Fill(), "", {1, 1, 1, 0.35f});
    picture.SetRaycastTarget(false);
    screen.boardPicture = &picture;
    ui::puzzle::PictureFrame(board, {}, kBoard);
    // Under the pieces: a tap on the board where no piece is.
    AddTapSurface(board, "BoardTaps", screen, true).AddBehaviour<BoardCellTargets>().board =
        &screen;
    // The function outlives this call, so it holds a handle and lays nothing if the board is gone
    // by then.
    engine::Handle<engine::SceneObject> on(&board);
    screen.layPieces = [on](GamePuzzle& s, puzzle::Grid grid) {
        if (!on) return;
        for (int k = 0; k < grid.pieces(); ++k) Piece(*on, s, grid, k);
    };
}

// Both bursts are children of the root added after the board, so they show over the pieces too,
// even though those are laid later.
void Effects(engine::SceneObject& root, GamePuzzle& screen) {
    ui::puzzle::BurstLook match;
    match.sprite = "ui/particles/sparkle";
    match.count = 18;
    match.duration = 0.6f;
    match.speed = {250, 600};
    match.size = {30, 70};
    match.lifetime = {0.4f, 0.7f};
    match.radius = 130;
    match.colorA = {1, 0.95f, 0.5f, 1};
    match.colorB = {1, 1, 1, 1};
    screen.matchParticle = &ui::puzzle::Burst(root, "MatchParticle", {}, match);

    ui::puzzle::BurstLook end;
    end.sprite = "ui/particles/star";
    end.count = 60;
    end.duration = 2;
    end.speed = {500, 1300};
    end.size = {60, 130};
    end.lifetime = {1.2f, 2};
    end.radius = 200;
    end.gravity = -700;
    end.colorA = {1, 0.85f, 0.25f, 1};
    end.colorB = {1, 0.45f, 0.6f, 1};
    screen.endParticle = &ui::puzzle::Burst(root, "EndParticle", kBoardPos, end);
}

}  // namespace

engine::TemplateRef PuzzleTemplate() {
    return engine::MakeTemplate("Puzzle", [](engine::SceneObject& root) {
        // Anchors at opposite corners with no size offset stretch the root over its whole parent.
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& screen = root.AddBehaviour<GamePuzzle>();
        screen.screenChangePresets = {{ScreenExit::Back, {"PuzzleOptions", Dir::right}},
                                      {ScreenExit::Next, {"PuzzleEnd", Dir::left}}};
        screen.puzzleMaterial = std::make_shared<engine::Material>(puzzle::kPieceShader);
        screen.pieceBorder = ui::Sprite("ui/puzzle/piece_border");
        screen.pieceComplete = ui::Sprite("ui/puzzle/piece_complete");
        // Emptied first, so the list holds just the sprites of kVariants.
        screen.pieceVariants.clear();
        for (const char* v : kVariants) screen.pieceVariants.push_back(ui::Sprite(v));

        // The backdrop lets taps through, leaving them to the surfaces made for them.
        ui::Backdrop(root, "ui/puzzle/bg_puzzle").SetRaycastTarget(false);
        // Must come before both AddTapSurface calls, here and in Board, which fetch it from the
        // root.
        root.AddBehaviour<TapToPlace>();
        // Under everything else: a tap off the board and off the pieces.
        // Keys choose the pieces and the cells themselves, never this.
        AddTapSurface(root, "ElsewhereTaps", screen, false).AddBehaviour<NotFocusable>();
        // Fills the screen because StartingAreaLayout takes its own rectangle as the screen to lay
        // out.
        engine::SceneObject& area = ui::Rect(root, "StartingArea", ui::Place::Fill());
        auto& waiting = area.AddBehaviour<StartingAreaLayout>();
        // The pieces and the board keep the screen margin from the edges and from the back
        // button (in either top corner, as the reading direction puts it).
        waiting.margin = ui::look::kEdge;
        // The button with the edge gap on both sides of it, so pieces and board stay as far from
        // the button as the button is from the edge.
        waiting.corner = ui::look::kEdge + ui::kCornerButton + ui::look::kEdge;
        waiting.frame = ui::puzzle::kFrame;
        screen.startingArea = &ui::RectOf(area);
        Board(root, screen);
        // Board has just set boardContainer; taken any earlier, the layout would have no board to
        // place.
        waiting.board = screen.boardContainer;
        Effects(root, screen);
        // The button's callback may run later than the screen lives, hence a handle that is
        // checked before use.
        engine::Handle<GamePuzzle> self(&screen);
        engine::Button& back = ui::BackButton(root, engine::Handle<UIBehaviour>(&screen), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        screen.backButton = &back;
        AddPuzzleHand(screen);
    });
}
