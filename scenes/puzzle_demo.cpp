#include "scenes/puzzle_demo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_rules.h"
#include "shell/basic_popup.h"
#include "shell/demo_player.h"
#include "shell/screen_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kDragFrames = 24;  // 0.4 s per piece
constexpr float kThink = 0.2f;   // seconds between pieces
constexpr int kRetries = 2;      // a release that misses is tried again

bool OnScreen(const char* name) {
    return DemoPlayer::CurrentScreenName() == name;
}

GamePuzzle* Board() {
    ScreenController* c = ScreenController::instance.get();
    return c ? dynamic_cast<GamePuzzle*>(c->currentScreen()) : nullptr;
}

GamePuzzlePiece* PieceAt(int k) {
    GamePuzzle* board = Board();
    if (!board || k >= static_cast<int>(board->pieces.size())) return nullptr;
    return board->pieces[k].get();
}

// The world point of a piece's place on the board: its right position in the board's space.
std::optional<Vec3> PlaceOf(int k) {
    GamePuzzlePiece* piece = PieceAt(k);
    SceneObject* board = piece ? piece->object().parent() : nullptr;
    if (!board) return std::nullopt;
    const engine::Vec2 p = piece->rightPosition;
    return board->localToWorld().TransformPoint({p.x, p.y, 0});
}

bool Inside(const SceneObject* o, const SceneObject* view) {
    const auto* a = o ? o->GetBehaviour<engine::RectTransform>() : nullptr;
    const auto* b = view ? view->GetBehaviour<engine::RectTransform>() : nullptr;
    if (!a || !b) return false;
    Vec3 box[4], frame[4];
    a->GetWorldCorners(box);
    b->GetWorldCorners(frame);
    return box[0].y >= frame[0].y && box[1].y <= frame[1].y;
}

// Scrolls the home grid (a drag on its view) until the pack's button is fully shown, then taps.
void TapPack(DemoPlayer& d, const std::string& pack, int scrollsLeft) {
    d.Then("look for pack " + pack, [pack, scrollsLeft](DemoPlayer& p) {
        SceneObject* cell = DemoPlayer::FindAnywhere("Pack_" + pack);
        SceneObject* icon = cell ? cell->Find("Icon") : nullptr;
        SceneObject* view = DemoPlayer::FindInScreen("PackScroll");
        if (!icon || !view) {
            p.Fail("no button for pack " + pack);
            return;
        }
        if (Inside(icon, view) || scrollsLeft == 0) {
            p.Tap("pack " + pack, [h = engine::Handle<SceneObject>(icon)] { return h.get(); });
            return;
        }
        const auto centre = DemoPlayer::CenterOf(view);
        const auto target = DemoPlayer::CenterOf(icon);
        if (!centre || !target) return;
        const float step = std::clamp(centre->y - target->y, -500.0f, 500.0f);
        p.Drag(
            "scroll towards " + pack, [] { return DemoPlayer::FindInScreen("PackScroll"); },
            [c = *centre, step]() -> std::optional<Vec3> {
                return c + Vec3{0, step, 0};
            },
            30);
        p.WaitSeconds(1.2f);
        TapPack(p, pack, scrollsLeft - 1);
    });
}

// A popup over home (the rate reminder opens on some starts) is closed with the back key.
void ClosePopups(DemoPlayer& d, int triesLeft) {
    d.Then("close popups", [triesLeft](DemoPlayer& p) {
        if (ScreenController::activePopups.empty() || triesLeft == 0) return;
        p.Press(engine::Key::Escape);
        p.WaitSeconds(1);
        ClosePopups(p, triesLeft - 1);
    });
}

void DragPiece(DemoPlayer& d, int k, int retriesLeft) {
    const std::string what = "piece " + std::to_string(k + 1);
    d.Drag(
        what + " to its place",
        [k]() -> SceneObject* {
            GamePuzzlePiece* piece = PieceAt(k);
            return piece ? &piece->object() : nullptr;
        },
        [k] { return PlaceOf(k); }, kDragFrames);
    d.Then("check " + what, [k, what, retriesLeft](DemoPlayer& p) {
        GamePuzzlePiece* piece = PieceAt(k);
        if (piece && piece->placed) return;
        if (retriesLeft == 0) {
            p.Fail(what + " did not snap into its place");
            return;
        }
        // It flies back to the side first; take it from there again.
        p.WaitSeconds(1);
        DragPiece(p, k, retriesLeft - 1);
    });
    d.WaitSeconds(kThink);
}

void Script(DemoPlayer& d, const DemoOptions& o) {
    const std::string picture = std::to_string(o.picture);
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    d.WaitSeconds(0.5f);
    ClosePopups(d, 3);
    TapPack(d, o.pack, 8);
    d.WaitUntil("game selection", [] { return OnScreen("GameSelect"); }).WaitForInput();
    d.Tap("puzzle game",
          [] { return DemoPlayer::FindInScreen("Games/Game_puzzle/Attention/Button"); });
    d.WaitUntil("puzzle options", [] { return OnScreen("PuzzleOptions"); }).WaitForInput();
    d.Tap("picture " + picture, [picture] {
        return DemoPlayer::FindInScreen("Pictures/Choice_" + picture + "/Picture");
    });
    d.WaitUntil("puzzle board", [] { return OnScreen("Puzzle"); }).WaitForInput();
    // The pieces fly out between 0.6 s and 1.8 s after the board opens.
    d.WaitSeconds(1.6f);
    // Bottom row first, left to right, as a child builds from the ground up.
    for (int k = 0; k < puzzle::kPieces; ++k) DragPiece(d, k, kRetries);
    d.WaitUntil("end screen", [] { return OnScreen("PuzzleEnd"); }).WaitForInput();
    d.WaitSeconds(1).Finish();
}

}  // namespace

DemoEntry PuzzleDemo() {
    return {"puzzle", Script};
}
