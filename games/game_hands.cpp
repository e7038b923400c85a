/*
 * Gives four games a helping hand that can show the child a next move. Each Add function attaches
 * a HelpingHand to its board and sets two callbacks: progress returns a number that reflects what
 * the child has done, and nextMove returns a gesture in world points, or none when there is
 * nothing to show. The callbacks hold a handle to the board and answer 0 or none once it is gone.
 * They read the game's state when called and change nothing in it.
 */
#include "games/game_hands.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/differences_game.h"
#include "games/differences/reference_map.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_card.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/texture_painter.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "shell/hand_targets.h"
#include "shell/helping_hand.h"

using hand::Gesture;
using hand::GestureKind;

void AddPuzzleHand(GamePuzzle& board) {
    HelpingHand& helper = AddHelpingHand(board.object());
    engine::Handle<GamePuzzle> self(&board);
    helper.progress = [self] { return self ? self->piecesPlaced : 0; };
    helper.nextMove = [self]() -> std::optional<Gesture> {
        if (!self) return std::nullopt;
        // The first piece that is unplaced, not held and still within half a unit of its starting
        // position is shown. A piece the child has moved elsewhere is passed over.
        for (const auto& handle : self->pieces) {
            GamePuzzlePiece* piece = handle.get();
            const engine::RectTransform* rect = piece ? piece->elementRect() : nullptr;
            const engine::SceneObject* parent = piece ? piece->object().parent() : nullptr;
            if (!rect || !parent || piece->placed || piece->held() ||
                (rect->anchoredPosition() - piece->startingPosition).Length() > 0.5f)
                continue;
            const engine::Vec2 home = piece->rightPosition;
            // The home position is local to the piece's parent, so it goes through the parent's
            // matrix to match the piece's world position.
            return Gesture{GestureKind::Drag,
                           {piece->object().position(),
                            parent->localToWorld().TransformPoint({home.x, home.y, 0})},
                           std::nullopt};
        }
        return std::nullopt;
    };
}

void AddMemoryHand(GameMemory& board) {
    HelpingHand& helper = AddHelpingHand(board.object());
    engine::Handle<GameMemory> self(&board);
    helper.progress = [self] { return self ? self->rightPairCount : 0; };
    helper.nextMove = [self]() -> std::optional<Gesture> {
        if (!self) return std::nullopt;
        // Takes the first card that may be turned and has a centre; the hand doesn't look for its
        // partner, so it gives no pair away.
        for (const auto& card : self->parts())
            if (card && self->CanTurn(*card))
                if (const auto at = CentreOf(&card->object()))
                    return Gesture{GestureKind::Tap, {*at}, std::nullopt};
        return std::nullopt;
    };
}

namespace {

// A screen point of the paper still white, from its middle outwards.
std::optional<engine::Vec3> WhiteSpot(GamePaint& screen) {
    engine::Runtime& runtime = screen.runtime();
    const auto* camera = runtime.app().Find<engine::Camera>();
    TexturePainter* painter = screen.paintComponent.get();
    const engine::RectTransform* paper = screen.paperLimits.get();
    if (!camera || !painter || !paper || !painter->drawingTexture()) return std::nullopt;
    engine::Vec3 c[4];
    paper->GetWorldCorners(c);
    constexpr int kSteps = 9;
    std::vector<engine::Vec2> fractions;
    // Fractions run from 1/9 to 8/9 both ways, which makes 64 points and keeps off the paper's
    // edges.
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j)
            fractions.push_back({float(i) / kSteps, float(j) / kSteps});
    // Nearest to the middle comes first, so the four points at 4/9 and 5/9 are tried before the
    // others.
    std::stable_sort(fractions.begin(), fractions.end(), [](engine::Vec2 a, engine::Vec2 b) {
        return (a - engine::Vec2{0.5f, 0.5f}).Length() < (b - engine::Vec2{0.5f, 0.5f}).Length();
    });
    const engine::Texture& drawing = *painter->drawingTexture();
    for (const engine::Vec2 f : fractions) {
        // Corner 0 is the bottom left, 3 the bottom right and 1 the top left, so x runs along the
        // width and y along the height, even on turned paper.
        const engine::Vec3 world = c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
        const auto pixel = painter->PixelAtScreenPoint(camera->WorldToScreenPoint(world));
        if (!pixel) continue;
        const engine::Color32 p = drawing.GetPixel(int(pixel->x), int(pixel->y));
        // White must be exact: a pixel of 254 already counts as painted. The point returned is the
        // world one, as the gesture needs, not the screen point used for the lookup.
        if (p.r == 255 && p.g == 255 && p.b == 255 && p.a > 200) return world;
    }
    return std::nullopt;
}

}  // namespace

void AddPaintHand(GamePaint& screen) {
    HelpingHand& helper = AddHelpingHand(screen.object());
    engine::Handle<GamePaint> self(&screen);
    helper.progress = [self] {
        if (!self) return 0;
        const int fills = self->paintComponent ? self->paintComponent->fillCount() : 0;
        const int stamps = self->drawingCanvas ? int(self->drawingCanvas->stamps.size()) : 0;
        // Fills and stamps both count, so either kind of painting changes the number.
        return fills + stamps;
    };
    helper.nextMove = [self]() -> std::optional<Gesture> {
        // The hint is a tap that fills, so in other modes there is none.
        if (!self || self->mode != PaintMode::Fill) return std::nullopt;
        const auto spot = WhiteSpot(*self);
        if (!spot) return std::nullopt;
        Gesture g{GestureKind::Tap, {}, std::nullopt};
        // With a second brush on the palette the gesture has two points, first that colour and
        // then the paper; without one it is a single tap on the paper. The order matters, as the
        // colour has to be picked before filling.
        const PaintBrushController* palette = self->palette.get();
        if (palette && palette->brushes.size() > 1 && palette->brushes[1])
            if (const auto colour = CentreOf(palette->brushes[1]->root.get()))
                g.points.push_back(*colour);
        g.points.push_back(*spot);
        return g;
    };
}

void AddDifferencesHand(DifferencesGame& board) {
    HelpingHand& helper = AddHelpingHand(board.object());
    engine::Handle<DifferencesGame> self(&board);
    helper.progress = [self] { return self ? self->found : 0; };
    helper.nextMove = [self]() -> std::optional<Gesture> {
        if (!self || !self->reference || !self->versionB) return std::nullopt;
        const engine::RectTransform* rect = self->versionB->rectTransform();
        if (!rect) return std::nullopt;
        for (std::size_t slot = 0; slot < self->progressFound.size(); ++slot) {
            if (self->progressFound[slot]) continue;
            // The first code of the slot stands for it: slot 2 gives 100 + 20 * 2 = 140, which is
            // looked up in the map's green channel.
            const int code = differences::kFirstCode + differences::kCodesPerSlot * int(slot);
            const engine::Vec2 at = differences::FindCenterOfColor(self->reference.get(), code);
            engine::Vec3 c[4];
            rect->GetWorldCorners(c);
            // Opposite corners average to the centre even when the picture is rotated.
            const engine::Vec3 middle = (c[0] + c[2]) * 0.5f;
            // A target 400 to the right of the middle makes the hand stop 264 to the right.
            const engine::Vec3 target = differences::PointInCorners(c, at);
            // Towards it, two thirds of the way: near enough to look, not on it.
            return Gesture{
                GestureKind::Point, {middle, middle + (target - middle) * 0.66f}, std::nullopt};
        }
        return std::nullopt;
    };
}
