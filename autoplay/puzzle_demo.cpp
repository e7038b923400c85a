#include "autoplay/puzzle_demo.h"

#include <optional>
#include <string>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/scene_object.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kDragFrames = 24;  // 0.4 s per piece
constexpr float kThink = 0.2f;   // seconds between pieces
constexpr int kRetries = 2;      // a release that misses is tried again

GamePuzzle* Board() {
    return CurrentScreenAs<GamePuzzle>();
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

// Without a drag: a tap lifts the piece, a tap on the board at its place sends it there. The
// first piece is first sent to a wrong place, from which it must go back to wait.
void TapPiece(DemoPlayer& d, int k, int retriesLeft, bool missFirst) {
    const std::string what = "piece " + std::to_string(k + 1);
    const auto piece = [k]() -> SceneObject* {
        GamePuzzlePiece* p = PieceAt(k);
        return p ? &p->object() : nullptr;
    };
    if (missFirst) {
        d.Tap("lift " + what, piece);
        // The place of the last piece is never near the first one's.
        d.TapAt(what + " to a wrong place", [] {
            const GamePuzzle* board = Board();
            return board ? PlaceOf(static_cast<int>(board->pieces.size()) - 1) : std::nullopt;
        });
        d.Then("check " + what + " went back", [k, what](DemoPlayer& p) {
            GamePuzzlePiece* placed = PieceAt(k);
            if (placed && placed->placed) p.Fail(what + " went into a place that is not its own");
        });
        d.WaitSeconds(GamePuzzlePiece::kFlyDuration + kThink);
    }
    d.Tap("lift " + what, piece);
    d.TapAt(what + " to its place", [k] { return PlaceOf(k); });
    d.WaitSeconds(GamePuzzlePiece::kFlyDuration);
    d.Then("check " + what, [k, what, retriesLeft](DemoPlayer& p) {
        GamePuzzlePiece* placed = PieceAt(k);
        if (placed && placed->placed) return;
        if (retriesLeft == 0) {
            p.Fail(what + " did not go into its place by taps");
            return;
        }
        p.WaitSeconds(1);
        TapPiece(p, k, retriesLeft - 1, false);
    });
    d.WaitSeconds(kThink);
}

void Script(DemoPlayer& d, const DemoOptions& o) {
    const std::string picture = std::to_string(o.picture);
    QueueOpenGame(d, o.pack, "puzzle", "PuzzleOptions");
    if (o.pieces > 0) {
        const std::string size = "Sizes/Pieces_" + std::to_string(o.pieces) + "/Button";
        d.Tap(std::to_string(o.pieces) + " pieces",
              [size] { return DemoPlayer::FindInScreen(size); });
    }
    d.Tap("picture " + picture, [picture] {
        return DemoPlayer::FindInScreen("Pictures/Choice_" + picture + "/Picture");
    });
    d.WaitUntil("puzzle board", [] { return OnScreen("Puzzle"); }).WaitForInput();
    // The pieces fly out between 0.6 s and 1.8 s after the board opens.
    d.WaitSeconds(1.6f);
    // Bottom row first, left to right, as a child builds from the ground up.
    d.Then("every piece", [taps = o.taps](DemoPlayer& p) {
        const GamePuzzle* board = Board();
        const int n = board ? static_cast<int>(board->pieces.size()) : 0;
        if (n == 0) p.Fail("the board has no pieces");
        for (int k = 0; k < n; ++k)
            if (taps)
                TapPiece(p, k, kRetries, k == 0);
            else
                DragPiece(p, k, kRetries);
    });
    d.WaitUntil("end screen", [] { return OnScreen("PuzzleEnd"); }).WaitForInput();
    d.WaitSeconds(1).Finish();
}

}  // namespace

DemoEntry PuzzleDemo() {
    return {"puzzle", Script};
}
