/*
 * Runs one puzzle from laying the pieces to leaving the screen. Init prepares the board in a fixed
 * order: grid, pieces, waiting area, picture, edge pairs, shapes, scatter. After that the pieces
 * drive it through their callbacks, and a piece that settles when all are placed starts the
 * ending, which runs from Solved through the board's slide to End. `grid_` and `pieces` must agree
 * in number, since edges are found by a piece's index in the grid.
 */
#include "games/puzzle/game_puzzle.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/puzzle/puzzle_shader.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "games/puzzle/starting_area_layout.h"
#include "games/puzzle/tap_to_place.h"
#include "packs/pack_asset_manager.h"
#include "packs/progress.h"
#include "shell/analytics_controller.h"

namespace {

// The callers change `positive` just before, so the mesh has to be rebuilt even when the sprite
// stays the same.
void Show(PuzzleMeshOverride& side, const engine::SpritePtr& sprite) {
    if (engine::UIImage* image = side.image()) image->SetSprite(sprite);
    side.SetVerticesDirty();
}

}  // namespace

void GamePuzzle::OnCreate() {
    BasicScreen::OnCreate();
    if (puzzleMaterial) puzzle::RegisterPieceShader(runtime());
    // This and the next call matter at creation only if the pieces are already there; with none
    // both do nothing, and Init calls them again after laying.
    FixMatchReferences();
    RandomizeVariants();
}

// Gives null for an index off the board or an empty handle. `side` is not checked, so it must be a
// valid index into the piece's sides.
PuzzleMeshOverride* GamePuzzle::Edge(int piece, int side) const {
    if (piece < 0 || piece >= static_cast<int>(pieces.size()) || !pieces[piece]) return nullptr;
    return pieces[piece]->sides[side].get();
}

// Linked both ways, because the shapes and the borders are later worked out from whichever side is
// reached first.
void GamePuzzle::MakeMatchReference(PuzzleMeshOverride& a, PuzzleMeshOverride& b) {
    a.match = &b;
    b.match = &a;
}

void GamePuzzle::FixMatchReferences() {
    // Before Init has laid them there is nothing to join.
    if (pieces.empty()) return;
    // With another number of pieces the pairs would join edges that do not touch, so no edge is
    // joined at all.
    if (static_cast<int>(pieces.size()) != grid_.pieces()) {
        engine::LogError("GamePuzzle: a board of " + std::to_string(grid_.columns) + " by " +
                         std::to_string(grid_.rows) + " needs " + std::to_string(grid_.pieces()) +
                         " pieces, not " + std::to_string(pieces.size()) + ".");
        return;
    }
    // Only edges shared by two pieces are paired. On four by three these are 9 between columns and
    // 8 between rows, 17 in all; the rim keeps no match.
    for (const puzzle::EdgePair& pair : puzzle::EdgePairs(grid_)) {
        PuzzleMeshOverride* a = Edge(pair.a.piece, pair.a.side);
        PuzzleMeshOverride* b = Edge(pair.b.piece, pair.b.side);
        if (!a || !b) {
            engine::LogError("GamePuzzle: every piece needs its four sides.");
            return;
        }
        MakeMatchReference(*a, *b);
    }
}

// Each shared edge is met twice, once from either piece. The second visit draws anew and
// overwrites both halves together, so they still fit each other.
void GamePuzzle::RandomizeVariants() {
    engine::Random& random = runtime().random();
    for (const auto& piece : pieces) {
        if (!piece) continue;
        for (const auto& handle : piece->sides) {
            PuzzleMeshOverride* side = handle.get();
            if (!side) continue;
            PuzzleMeshOverride* match = side->match.get();
            // No match means the rim of the board, which gets the plain border. This is why the
            // edges must be joined before the shapes are drawn.
            if (!match) {
                side->positive = true;
                Show(*side, pieceBorder);
                continue;
            }
            // The draw is used directly as an index, so its upper end must be excluded. An empty
            // list gives no sprite.
            const int count = static_cast<int>(pieceVariants.size());
            const engine::SpritePtr v = count > 0 ? pieceVariants[random.Range(0, count)] : nullptr;
            side->positive = random.Value() < 0.5f;
            // The halves get opposite signs, so what stands out on one piece goes into the other.
            match->positive = !side->positive;
            Show(*side, v);
            Show(*match, v);
        }
    }
}

void GamePuzzle::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (endParticle) endParticle->Stop();
    selectedImage_ = args.picture.number();
    grid_ = puzzle::GridFor(PlayedPieceCount(runtime(), args.pack.id()));
    // The check for an empty list keeps the pieces from being laid, and their listeners from being
    // added, a second time.
    if (pieces.empty() && layPieces) {
        layPieces(*this, grid_);
        ListenToPieces();
    }
    // Before the scatter, so the pieces head for the places they will keep.
    if (auto* waiting =
            startingArea ? startingArea->object().GetBehaviour<StartingAreaLayout>() : nullptr;
        waiting && boardContainer && !pieces.empty() && pieces.front()) {
        // The layout is told the size of a waiting piece, not of a cell: a board of 1200 by 900 at
        // four by three has cells of 300 by 300, which are then scaled to the waiting size with
        // room for the tabs. The first piece's scale stands for all.
        const engine::Vec2 board = boardContainer->sizeOffset();
        const engine::Vec2 cell{board.x / float(grid_.columns), board.y / float(grid_.rows)};
        waiting->SetPieces(static_cast<int>(pieces.size()),
                           cell * (pieces.front()->waitingScale * GamePuzzlePiece::kWithTabs));
    }
    ShowPicture();
    FixMatchReferences();
    RandomizeVariants();
    // Last of the board's steps, because each piece takes the position it has now as its right
    // one.
    Scatter();
    AnalyticsController::Of(runtime()).LogEvent("game_puzzle", {});
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
    // The same 0.6 seconds Scatter gives as the shortest delay, so the sound comes as the first
    // pieces may set off.
    CallAfter("PlayStartingSound", 0.6f, [this] { PlayStartingSound(); });
}

void GamePuzzle::ShowPicture() {
    const std::string asset = "game_puzzle_" + std::to_string(selectedImage_);
    // Remembered before the new picture goes in, since OnDestroyed puts it back into the material.
    if (puzzleMaterial) previousTexture = puzzleMaterial->GetTexture(puzzle::kPictureProperty);
    engine::SpritePtr sprite;
    if (auto* packs = PackAssetManager::Of(runtime())) sprite = packs->GetSprite(asset, args.pack);
    // Without a picture the material keeps its old texture, while the board's image is still given
    // the empty sprite below.
    if (!sprite || !sprite->texture()) {
        engine::LogWarning("GamePuzzle: no picture " + asset + " and no fallback to show.");
    } else if (puzzleMaterial) {
        const engine::RectF r = sprite->rect();
        // A sprite may cover just part of its texture, so the material gets the sprite's rectangle
        // as a fraction of the whole texture.
        puzzleMaterial->SetVector(
            puzzle::kPictureRectProperty,
            puzzle::TextureRectFraction(r.x, r.y, r.width, r.height, sprite->texture()->width(),
                                        sprite->texture()->height()));
        puzzleMaterial->SetTexture(puzzle::kPictureProperty, sprite->texture());
    }
    if (boardPicture) boardPicture->SetSprite(sprite);
}

void GamePuzzle::Scatter() {
    if (!startingArea) {
        engine::LogError("GamePuzzle: no starting area; the pieces stay on the board.");
        return;
    }
    // A working list from which pieces are drawn at random and removed, so each gets exactly one
    // slot and no slot is given twice.
    std::vector<GamePuzzlePiece*> left;
    for (const auto& p : pieces)
        if (p) left.push_back(p.get());
    const PieceTable table{startingArea, boardContainer, acceptRange, pieceComplete};
    // Counted once before the loop, because `left` shrinks with every round.
    const int n = static_cast<int>(left.size());
    for (int h = 0; h < n; ++h) {
        const int i = runtime().random().Range(0, static_cast<int>(left.size()));
        GamePuzzlePiece* piece = left[i];
        left.erase(left.begin() + i);
        piece->Init(table, h, 0.6f);
    }
}

// TapToPlace is optional: without it the pieces get no tap listener and can still be dragged.
void GamePuzzle::ListenToPieces() {
    engine::Handle<TapToPlace> taps(object().GetBehaviour<TapToPlace>());
    for (const auto& p : pieces) {
        if (!p) continue;
        // Counts as soon as the piece is accepted; the sparkle and the check for the end wait
        // until it has arrived.
        p->onPlaced.Add([this](GamePuzzlePiece&) { piecesPlaced += 1; });
        p->onSettled.Add([this](GamePuzzlePiece& piece) { PieceSettled(piece); });
        if (!taps) continue;
        p->onTapped.Add([taps](GamePuzzlePiece& piece, engine::Vec2 at) {
            if (taps) taps->PieceTapped(piece, at);
        });
        p->onDragStarted.Add([taps](GamePuzzlePiece& piece) {
            if (taps) taps->DragStarted(piece);
        });
    }
}

void GamePuzzle::PieceSettled(GamePuzzlePiece& piece) {
    if (engine::ParticleSystem* particle = matchParticle.get()) {
        particle->object().SetPosition(piece.object().position());
        // A new burst even when the last one is still going.
        particle->Stop();
        particle->Play();
    }
    SoundManager::Of(runtime()).PlaySound("game_puzzle_accept");
    for (const auto& p : pieces)
        if (p && !p->placed) return;
    Solved();
}

void GamePuzzle::Solved() {
    // Keeps the child from leaving by this button while the ending runs.
    if (backButton) backButton->interactable = false;
    if (endParticle) endParticle->Play();
    CallAfter("PlayEndingSound", 0.15f, [this] { PlayEndingSound(); });
    if (!boardContainer) {
        End();
        return;
    }
    engine::Handle<GamePuzzle> self(this);
    // The board glides to the middle of the screen (anchored there, so a turn on the way does
    // not matter); one already there stays put just as long, the finished picture in view.
    tween::Config slide = tween::NewConfig();
    slide.Property(tween::Property::anchoredPosition, engine::Vec2{0, 0})
        .Ease(tween::EaseType::SineEaseInOut)
        .UpdateMode(tween::UpdateType::LateFrame)
        .OnFinish([self] {
            if (self) self->End();
        });
    // The slide's 1.5 seconds and the half second End waits make about two seconds from here to
    // the next screen.
    tween::Start(&boardContainer->object(), 1.5f, slide);
}

// Progress is written at once, before the wait, so it is kept even if the screen goes away during
// it.
void GamePuzzle::End() {
    // Solved at whatever size: the picture counts as done.
    MarkDone(runtime(), ProgressGame::Puzzle, args.pack.id(), selectedImage_);
    engine::Handle<GamePuzzle> self(this);
    const engine::Vec2 here = elementRect() ? elementRect()->anchoredPosition() : engine::Vec2{};
    // The tween leads to where the screen already is, so nothing moves; it serves as a timer for
    // the half second.
    tween::Config wait = tween::NewConfig();
    wait.Property(tween::Property::anchoredPosition, here).OnFinish([self] {
        if (!self) return;
        SoundManager::Of(self->runtime()).PlaySound("ui_victory", {.unique = self->object().id()});
        self->ChangeScreen(ScreenExit::Next);
    });
    tween::Start(&object(), 0.5f, wait);
}

void GamePuzzle::PlayStartingSound() {
    SoundManager::Of(runtime()).PlaySound("game_puzzle_start");
}

void GamePuzzle::PlayEndingSound() {
    SoundManager::Of(runtime()).PlaySound("game_puzzle_end");
}

void GamePuzzle::OnDestroyed() {
    // Without a finished Init no pack or picture was chosen, so there is nothing to log.
    if (init()) {
        const std::string pack = args.pack.id();
        AnalyticsController::Of(runtime()).LogEvent(
            "game_puzzle", {{"current_pack", pack},
                            {"current_asset", pack + " " + std::to_string(selectedImage_)},
                            {"pieces_placed", std::to_string(piecesPlaced)}});
    }
    BasicScreen::OnDestroyed();
    // Only a screen that replaced the picture puts the old one back.
    if (puzzleMaterial && init())
        puzzleMaterial->SetTexture(puzzle::kPictureProperty, previousTexture);
}
