// The puzzle screen built from its template: picture, edge pairs and tabs, scatter, snapping,
// dragging, outlines, the end of the game and its analytics.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/puzzle/puzzle_shader.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "games/puzzle/starting_area_layout.h"
#include "puzzle_fixture.h"

namespace {

// Plays whole games on the real puzzle template: a test opens a board, drops pieces at chosen
// offsets from their places, steps the clock and reads back pieces, meshes, screens and the log.
// The helpers here reach a piece's side and its sprite, and round places to whole units so that
// sets of them can be compared. Time has to be stepped by hand, since glides, screen changes and
// the end of the game move only with the frames. Tests that open one board after another leave
// each by Back and step 0.7 s before the next.
PuzzleMeshOverride& SideOf(GamePuzzle& board, int piece, int side) {
    return *board.pieces[piece]->sides[side];
}
// A raw pointer, because the tests ask whether two sides share the very same sprite, not whether
// two sprites look alike.
const engine::Sprite* SpriteOf(PuzzleMeshOverride& side) {
    return side.image()->sprite().get();
}

using Places = std::set<std::pair<int, int>>;

// {119.6, -40.2, 0} becomes {120, -40}, so small float differences do not make two places out of
// one.
std::pair<int, int> Rounded(engine::Vec3 p) {
    return {int(std::lround(p.x)), int(std::lround(p.y))};
}

// The waiting places of the starting area as it is laid out now, world units rounded.
Places WaitingPlaces(const GamePuzzle& board) {
    // The layout is asked once for each piece number. A number without a place is passed over, so
    // the set can be smaller than the number of pieces.
    const auto* waiting = board.startingArea->object().GetBehaviour<StartingAreaLayout>();
    Places places;
    for (int h = 0; h < int(board.pieces.size()); ++h)
        if (const auto at = waiting->WaitingPlace(h)) places.insert(Rounded(*at));
    return places;
}

TEST_F(PuzzleTest, ThePictureHandedOnChoosesThePictureOfTheHandedPack) {
    // The index counts from 0 and the picture from 1, so index 2 shows picture 3. The order jumps
    // about, so a picture left over from the board before would be noticed.
    const struct {
        int index;
        int picture;
    } cases[] = {{0, 1}, {2, 3}, {1, 2}, {3, 4}};
    for (const auto& c : cases) {
        GamePuzzle* board =
            Open<GamePuzzle>("Puzzle", {.pack = pack, .picture = PictureNumber::AtIndex(c.index)});
        ASSERT_NE(board, nullptr) << c.index;
        EXPECT_EQ(board->selectedImage(), c.picture) << c.index;
        const engine::SpritePtr shown = board->boardPicture->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown, ui::Sprite("packs/natal/game_puzzle_" + std::to_string(c.picture)));
        // The pieces draw from the material and the board from its sprite, so both must hold the
        // same texture.
        EXPECT_EQ(board->puzzleMaterial->GetTexture(puzzle::kPictureProperty), shown->texture());
        const auto rect = board->puzzleMaterial->GetVector(puzzle::kPictureRectProperty);
        ASSERT_TRUE(rect);
        // The rectangle covers the whole texture, as the picture has a texture to itself.
        EXPECT_EQ(*rect, (engine::Vec4{0, 0, 1, 1}));
        // Back to the options, whose preset 1 opens the next board.
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
    EXPECT_TRUE(renderer.HasShader(puzzle::kPieceShader));
}

TEST_F(PuzzleTest, TwoBoardsOfDifferentPacksAtOnceEachPlayTheirOwnPack) {
    // The choices are stored per pack before either board exists, so a count taken from the wrong
    // pack would give 4 instead of 20 pieces or the reverse.
    RememberPieceCount(runtime, "natal", puzzle::PieceCount::Twenty);
    RememberPieceCount(runtime, "verao", puzzle::PieceCount::Four);
    const struct {
        const char* pack;
        int pieces;
    } cases[] = {{"natal", 20}, {"verao", 4}};
    std::vector<engine::Handle<GamePuzzle>> boards;
    // Both screens are created before the frame is stepped, so they start up side by side and
    // anything shared between them would show.
    for (const auto& c : cases)
        boards.emplace_back(dynamic_cast<GamePuzzle*>(controller->CreateScreen(
            "Puzzle", {}, {.pack = PackId(c.pack), .picture = PictureNumber(2)})));
    Step();
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(cases[i].pack);
        ASSERT_TRUE(boards[i]);
        EXPECT_EQ(boards[i]->pieces.size(), std::size_t(cases[i].pieces));
        EXPECT_EQ(boards[i]->boardPicture->sprite(),
                  ui::Sprite("packs/" + std::string(cases[i].pack) + "/game_puzzle_2"));
    }
    // Leaving is what logs the pieces placed. The expected list therefore has two plain events
    // from the openings, then one for each board in the order they are destroyed.
    for (auto& board : boards) engine::Destroy(board->object());
    Step();
    EXPECT_EQ(Events("game_puzzle"),
              (std::vector<std::string>{
                  "analytics: game_puzzle", "analytics: game_puzzle",
                  "analytics: game_puzzle current_pack=\"natal\" current_asset=\"natal 2\" "
                  "pieces_placed=\"0\"",
                  "analytics: game_puzzle current_pack=\"verao\" current_asset=\"verao 2\" "
                  "pieces_placed=\"0\""}));
}

TEST_F(PuzzleTest, AtEveryCountNeighboursShareOneTabAsTabAndSocketAndOuterEdgesAreStraight) {
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        SCOPED_TRACE(puzzle::PiecesIn(count));
        GamePuzzle* board = OpenPuzzle(count);
        ASSERT_NE(board, nullptr);
        const int n = puzzle::PiecesIn(count);
        ASSERT_EQ(board->pieces.size(), size_t(n));
        EXPECT_EQ(board->grid(), puzzle::GridFor(count));
        std::set<const engine::Sprite*> variants;
        for (const auto& v : board->pieceVariants) variants.insert(v.get());
        // Collects the sides that have a neighbour, as piece and side. With twelve pieces in four
        // columns and three rows there are 17 pairs, so 34 of the 48 sides are inner and 14 are
        // straight.
        std::set<std::pair<int, int>> inner;
        for (const auto& pair : puzzle::EdgePairs(board->grid())) {
            PuzzleMeshOverride& a = SideOf(*board, pair.a.piece, pair.a.side);
            PuzzleMeshOverride& b = SideOf(*board, pair.b.piece, pair.b.side);
            // The link must run both ways, since either piece may be the last to land and then has
            // to reach the other's side.
            EXPECT_EQ(a.match.get(), &b);
            EXPECT_EQ(b.match.get(), &a);
            EXPECT_EQ(SpriteOf(a), SpriteOf(b));
            EXPECT_TRUE(variants.count(SpriteOf(a))) << "a tab shape";
            // One sprite serves both sides; the flag alone makes it a tab on one piece and a
            // socket on the other.
            EXPECT_NE(a.positive, b.positive);
            inner.insert({pair.a.piece, pair.a.side});
            inner.insert({pair.b.piece, pair.b.side});
        }
        for (int k = 0; k < n; ++k)
            for (int s = 0; s < 4; ++s) {
                PuzzleMeshOverride& side = SideOf(*board, k, s);
                EXPECT_EQ(side.index, s);
                EXPECT_EQ(side.gamePuzzlePiece.get(), board->pieces[k].get());
                // The four sides of a piece all show the same cell of the picture, inner and outer
                // alike.
                EXPECT_EQ(side.uvRect, puzzle::CellOf(board->grid(), k));
                // What is left after this is the rim of the board, which has no match and the
                // plain border sprite.
                if (inner.count({k, s})) continue;
                EXPECT_FALSE(side.match) << k << "/" << s;
                EXPECT_EQ(SpriteOf(side), board->pieceBorder.get()) << k << "/" << s;
                EXPECT_TRUE(side.positive) << k << "/" << s;
            }
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

TEST_F(PuzzleTest, AtEveryCountEachPieceHasItsOwnHomeOnTheBoardAndWaitsLargeEnough) {
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        SCOPED_TRACE(puzzle::PiecesIn(count));
        GamePuzzle* board = OpenPuzzle(count);
        ASSERT_NE(board, nullptr);
        // Homes and cell sizes are worked out from the board's size as it is now, not from fixed
        // numbers.
        const engine::Vec2 boardSize = board->boardContainer->sizeOffset();
        const engine::Vec2 cell{boardSize.x / float(board->grid().columns),
                                boardSize.y / float(board->grid().rows)};
        Places homes;
        for (int k = 0; k < int(board->pieces.size()); ++k) {
            GamePuzzlePiece& piece = *board->pieces[k];
            const engine::Vec2 home = puzzle::PlaceOnBoard(board->grid(), boardSize, k);
            EXPECT_NEAR(piece.rightPosition.x, home.x, 0.01f) << k;
            EXPECT_NEAR(piece.rightPosition.y, home.y, 0.01f) << k;
            homes.insert(Rounded({home.x, home.y, 0}));
            EXPECT_EQ(piece.elementRect()->sizeOffset(), cell) << k;
            // Waiting, the longer side as large as a twelve-piece puzzle's, or larger.
            EXPECT_NEAR(std::max(cell.x, cell.y) * piece.object().localScale().x,
                        240 * puzzle::WaitingGrowth(board->grid()), 0.5f);
        }
        // Two homes on one spot would merge in the set and make it smaller than the number of
        // pieces.
        EXPECT_EQ(homes.size(), board->pieces.size()) << "no two share a place";
        // Every piece dropped on its place snaps; the last one ends the game.
        for (const auto& piece : board->pieces) Place(*piece);
        EXPECT_EQ(board->piecesPlaced, int(board->pieces.size()));
        // With the 0.25 s that Place steps after the last release this makes 2.45 s. The end takes
        // about 2.35 s: glide, pause, slide of the board and change of screen.
        StepSeconds(2.2f);
        EXPECT_EQ(ScreenName(), "PuzzleEnd");
        controller->currentScreen()->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

// A rectangle's box on the screen, grown by `grow` of its own size on every side.
struct ScreenBox {
    // BoxOf fills these so that min is not above max on either axis, which Overlaps relies on.
    engine::Vec2 min, max;
    // The comparisons are strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20
    // are apart.
    bool Overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};
ScreenBox BoxOf(const engine::Camera& camera, const engine::RectTransform& rect, float grow = 0) {
    engine::Vec3 c[4];
    rect.GetWorldCorners(c);
    // Corners 0 and 2 lie opposite each other, which is enough for a rectangle that is not turned.
    // They are sorted below, so it does not matter which one is lower on the screen.
    const engine::Vec2 a = camera.WorldToScreenPoint(c[0]), b = camera.WorldToScreenPoint(c[2]);
    ScreenBox box{{std::min(a.x, b.x), std::min(a.y, b.y)},
                  {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // A box 100 pixels wide grown by 0.2 gains 20 on each side and ends up 140 wide.
    const engine::Vec2 g = (box.max - box.min) * grow;
    return {box.min - g, box.max + g};
}

TEST_F(PuzzleTest, AtEveryCountAndScreenShapeWaitingPiecesStayOnScreenAndOffTheBoard) {
    // Wide, tall and square screens, because the room left beside the board lies elsewhere for
    // each shape.
    const struct {
        int width, height;
    } screens[] = {{1024, 768},  {568, 320}, {2520, 1080}, {320, 568}, {720, 1280},
                   {1080, 2520}, {800, 800}, {360, 640},   {915, 412}, {412, 915}};
    for (puzzle::PieceCount count : puzzle::kPieceCounts) {
        // Stored once per count, since the choice belongs to the pack and outlasts the boards
        // opened in the inner loop.
        RememberPieceCount(runtime, "natal", count);
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::to_string(puzzle::PiecesIn(count)) + " pieces on " +
                         std::to_string(screen.width) + "x" + std::to_string(screen.height));
            // The size is set before the board opens, so that the board is laid out for this
            // screen from the start.
            SetScreen(screen.width, screen.height);
            // The canvas follows the screen when a frame is drawn; none is drawn here.
            controller->object().GetBehaviour<engine::UIRoot>()->Refresh();
            GamePuzzle* board = OpenPuzzle();
            ASSERT_NE(board, nullptr);
            const ScreenBox onBoard = BoxOf(camera, *board->boardContainer);
            ASSERT_TRUE(board->backButton);
            const ScreenBox back =
                BoxOf(camera, *board->backButton->object().GetBehaviour<engine::RectTransform>());
            // Each piece is checked against the ones before it and then added, so every pair is
            // compared once.
            std::vector<ScreenBox> waiting;
            for (const auto& piece : board->pieces) {
                // Tabs reach out up to a fifth of the cell.
                const ScreenBox withTabs = BoxOf(camera, *piece->elementRect(), 0.2f);
                EXPECT_GE(withTabs.min.x, 0);
                EXPECT_GE(withTabs.min.y, 0);
                EXPECT_LE(withTabs.max.x, float(screen.width));
                EXPECT_LE(withTabs.max.y, float(screen.height));
                EXPECT_FALSE(withTabs.Overlaps(onBoard));
                EXPECT_FALSE(withTabs.Overlaps(back)) << "under the back button";
                for (const ScreenBox& other : waiting)
                    EXPECT_FALSE(withTabs.Overlaps(other)) << "over another waiting piece";
                waiting.push_back(withTabs);
            }
            board->ChangeScreen(ScreenExit::Back);
            StepSeconds(0.7f);
        }
    }
}

TEST_F(PuzzleTest, PiecesWaitAlternatelyDownTheLeftAndRightEdgesAtSixtyPercent) {
    GamePuzzle* board = OpenPuzzle();
    ASSERT_NE(board, nullptr);
    const Places expected = WaitingPlaces(*board);
    Places actual;
    for (const auto& piece : board->pieces) {
        actual.insert(Rounded(piece->object().position()));
        EXPECT_FLOAT_EQ(piece->object().localScale().x, 0.6f);
        const engine::Vec2 at = piece->elementRect()->anchoredPosition();
        EXPECT_NEAR(at.x, piece->startingPosition.x, 0.01f);
        EXPECT_NEAR(at.y, piece->startingPosition.y, 0.01f);
    }
    // Equal sets mean that no piece waits elsewhere, no place is left empty, and no two pieces
    // share one.
    EXPECT_EQ(actual, expected);
}

TEST_F(PuzzleTest, AReleaseSnapsAtExactlyTheAcceptRangeAndReturnsJustBeyond) {
    GamePuzzle* board = OpenPuzzle();
    ASSERT_NE(board, nullptr);
    GamePuzzlePiece& near = *board->pieces[0];
    GamePuzzlePiece& far = *board->pieces[1];
    // The square root of 60 * 60 + 80 * 80 is exactly 100, so this release tests the limit itself
    // on a slanting line.
    Release(near, {60, 80});  // 100 units away
    EXPECT_TRUE(near.placed);
    EXPECT_EQ(board->piecesPlaced, 1) << "counted at the release, before the glide";
    // Only a hundredth of a unit further out, and the piece must go back.
    Release(far, {0, 100.01f});
    EXPECT_FALSE(far.placed);
    EXPECT_EQ(board->piecesPlaced, 1);
    StepSeconds(1);
    EXPECT_EQ(near.elementRect()->anchoredPosition(), near.rightPosition);
    EXPECT_FLOAT_EQ(near.object().localScale().x, 1);
    EXPECT_EQ(far.elementRect()->anchoredPosition(), far.startingPosition);
    EXPECT_FLOAT_EQ(far.object().localScale().x, 0.6f);
    // One sound for two releases: the piece that went back plays none.
    EXPECT_EQ(Plays("game_puzzle_accept"), 1);

    // A placed piece stays put, though a press still lifts it to the top.
    engine::PointerEventData e;
    e.delta = {50, 50};
    near.OnPointerDown(e);
    near.OnDrag(e);
    near.OnPointerUp(e);
    EXPECT_EQ(near.elementRect()->anchoredPosition(), near.rightPosition);
    // The last sibling is drawn over the others, so this is what lifting to the top means.
    EXPECT_EQ(near.object().siblingIndex(), int(near.object().parent()->childCount()) - 1);
    EXPECT_EQ(board->piecesPlaced, 1);
}

TEST_F(PuzzleTest, AHeldPieceStaysUnderTheFingerOnAnyBoardScaleAndThroughATurn) {
    GamePuzzle* board = OpenPuzzle();
    ASSERT_NE(board, nullptr);
    GamePuzzlePiece& piece = *board->pieces[5];
    const auto screenOf = [&] { return camera.WorldToScreenPoint(piece.object().position()); };
    const auto worldOf = [&](engine::Vec2 p) { return camera.ScreenToWorldPoint(p); };
    // The screens change how many pixels go to a world unit. The last case halves the parent's
    // scale, so a drag added in the piece's own units without allowing for it would move the piece
    // by the wrong amount.
    const struct {
        int width, height;
        float boardScale;
    } cases[] = {{1366, 1024, 1}, {2731, 2048, 1}, {768, 1366, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        SetScreen(c.width, c.height);
        piece.object().parent()->SetLocalScale({c.boardScale, c.boardScale, 1});
        Step();
        engine::PointerEventData e;
        e.position = screenOf() + engine::Vec2{12, -7};  // a little off the piece's centre
        // The gap between the finger and the piece's centre, in world units. The piece must keep
        // it through the drag rather than jump so that its centre is under the finger.
        const engine::Vec3 grab = piece.object().position() - worldOf(e.position);
        piece.OnPointerDown(e);
        e.position += engine::Vec2{40, -30};
        piece.OnDrag(e);
        const engine::Vec3 want = worldOf(e.position) + grab;
        EXPECT_NEAR(piece.object().position().x, want.x, 0.01f);
        EXPECT_NEAR(piece.object().position().y, want.y, 0.01f);
        piece.OnPointerUp(e);
        // Lets the piece finish its flight, as the next case reads its position before taking hold
        // of it.
        StepSeconds(1);
    }
    // Held by a finger while the screen turns: the finger stays where it was on the glass.
    SetScreen(1366, 1024);
    Step();
    const engine::Vec2 finger = screenOf();
    // The finger is also put down in Input itself, since the handlers called by hand here do not
    // tell Input that it is held.
    input.PointerDown(0, finger);
    engine::PointerEventData e;
    e.position = finger;
    piece.OnPointerDown(e);
    SetScreen(1024, 1366);
    // No drag event follows the turn. The two frames alone must bring the piece back under the
    // finger.
    Step(2);
    EXPECT_NEAR(screenOf().x, finger.x, 0.5f);
    EXPECT_NEAR(screenOf().y, finger.y, 0.5f);
    piece.OnPointerUp(e);
}

TEST_F(PuzzleTest, WaitingPiecesMoveToTheStartingAreaLaidOutAnewAndPlacedOnesStay) {
    GamePuzzle* board = OpenPuzzle();
    ASSERT_NE(board, nullptr);
    Place(*board->pieces[0]);
    // Each waiting piece on a place of the area as it is now, no two on one.
    const auto waitingPlaces = [&] {
        // Asked anew on every call, because the places move whenever the area is laid out for
        // another screen.
        const Places expected = WaitingPlaces(*board);
        Places actual;
        for (const auto& piece : board->pieces)
            if (!piece->placed) actual.insert(Rounded(piece->object().position()));
        // Eleven of the twelve pieces still wait, and a set of eleven means no two are on one
        // spot. The places may hold one more, that of the placed piece, so a subset is enough.
        // std::includes needs sorted ranges, which std::set gives.
        return actual.size() == 11 &&
               std::includes(expected.begin(), expected.end(), actual.begin(), actual.end());
    };
    ASSERT_TRUE(waitingPlaces());
    for (const auto& size : {std::pair{768, 1366}, std::pair{2048, 1536}, std::pair{720, 1280}}) {
        SCOPED_TRACE(size.second);
        SetScreen(size.first, size.second);
        Step(2);
        EXPECT_TRUE(waitingPlaces());
        EXPECT_EQ(board->pieces[0]->elementRect()->anchoredPosition(),
                  board->pieces[0]->rightPosition);
    }
    // A piece flying back when the screen turns lands in the new area, not the old one.
    Release(*board->pieces[3], {500, 500});
    // Ten frames are a sixth of a second, which leaves the piece still in flight when the screen
    // changes.
    Step(10);
    SetScreen(1024, 768);
    Step(2);
    StepSeconds(1);
    EXPECT_TRUE(waitingPlaces());
}

TEST_F(PuzzleTest, APairLosesItsOutlineWhenBothPiecesAreInWhicheverLandsLast) {
    // Both orders are played because finishing the pair is the work of the piece that lands last,
    // and that can be either one.
    for (const auto& order : {std::pair{0, 1}, std::pair{1, 0}}) {
        GamePuzzle* board = OpenPuzzle();
        ASSERT_NE(board, nullptr);
        // Side 2 of piece 0 and side 0 of piece 1 face each other and form the pair under test.
        PuzzleMeshOverride& right = SideOf(*board, 0, 2);
        PuzzleMeshOverride& left = SideOf(*board, 1, 0);
        // Remembered so that the tab can be seen to stay while only one of the two pieces is in.
        const engine::Sprite* tab = SpriteOf(right);
        Place(*board->pieces[order.first]);
        // The first one's outer sides are finished, its side towards the neighbour is not.
        PuzzleMeshOverride& outer = SideOf(*board, order.first, 3);
        // Pieces 0 and 1 both lie on the rim with side 3, so whichever lands first has a straight
        // side there that waits for nobody.
        EXPECT_EQ(outer.border, 0);
        EXPECT_EQ(SpriteOf(outer), board->pieceBorder.get());
        EXPECT_FLOAT_EQ(right.border, 0.3f);
        EXPECT_EQ(SpriteOf(right), tab);
        Place(*board->pieces[order.second]);
        for (PuzzleMeshOverride* s : {&right, &left}) {
            EXPECT_EQ(s->border, 0) << order.first;
            EXPECT_EQ(SpriteOf(*s), board->pieceComplete.get()) << order.first;
            EXPECT_TRUE(s->object().activeSelf());
            // The outline's width is carried in the vertices' green channel, so a changed field
            // alone would not alter what is drawn.
            EXPECT_EQ(s->image()->mesh()[0].color.g, 0) << "the mesh was rebuilt";
        }
        // The side towards piece 5 waits for it.
        EXPECT_FLOAT_EQ(SideOf(*board, 1, 1).border, 0.3f);
        // Back to the options, whose preset 1 opens the next board.
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

TEST_F(PuzzleTest, LeavingAfterFivePiecesLogsThePiecesPlaced) {
    // Index 2 is the third picture, hence "natal 3" in the event below.
    GamePuzzle* board = OpenPuzzle(2);
    ASSERT_NE(board, nullptr);
    // Opening logs the plain event; the one with the pack, picture and count must come only on
    // leaving.
    ASSERT_EQ(Events("game_puzzle"), std::vector<std::string>{"analytics: game_puzzle"});
    for (int k : {0, 3, 4, 8, 11}) Place(*board->pieces[k]);
    // Goes through the button's own click, so the wiring of the button is tested as well.
    board->backButton->onClick.Invoke();
    StepSeconds(0.7f);
    const std::vector<std::string> expected = {
        "analytics: game_puzzle",
        "analytics: game_puzzle current_pack=\"natal\" current_asset=\"natal 3\" "
        "pieces_placed=\"5\""};
    EXPECT_EQ(Events("game_puzzle"), expected);
    EXPECT_EQ(ScreenName(), "PuzzleOptions");
}

TEST_F(PuzzleTest, TheLastPieceEndsTheGameSlidesTheBoardAndChangesToTheEndScreen) {
    GamePuzzle* board = OpenPuzzle();
    ASSERT_NE(board, nullptr);
    // Moved off the middle first, otherwise the slide at the end would have nothing to do and the
    // check for zero would prove nothing.
    board->boardContainer->SetAnchoredPosition({300, -40});
    for (int k = 0; k < 11; ++k) Place(*board->pieces[k]);
    EXPECT_TRUE(board->backButton->interactable);
    // Release rather than Place, because Place steps 0.25 s on and would run past the moment
    // checked next.
    Release(*board->pieces[11], {});
    Step(12);  // the 0.2 s glide
    EXPECT_EQ(Plays("game_puzzle_accept"), 12);
    EXPECT_FALSE(board->backButton->interactable);
    EXPECT_TRUE(board->endParticle->isPlaying());
    EXPECT_EQ(Plays("game_puzzle_end"), 0);
    // Nine frames at 60 a second are the 0.15 s. The end sound was still silent just before them,
    // so the pause is pinned from both sides.
    Step(9);
    EXPECT_EQ(Plays("game_puzzle_end"), 1) << "0.15 s after the last accept";
    StepSeconds(1.45f);
    // To the middle of the screen.
    EXPECT_FLOAT_EQ(board->boardContainer->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(board->boardContainer->anchoredPosition().y, 0);
    EXPECT_EQ(Plays("ui_victory"), 0);
    // The victory sound and the end screen come only after the slide: none at about 1.8 s from the
    // release, both at 2.35 s.
    StepSeconds(0.55f);
    EXPECT_EQ(Plays("ui_victory"), 1);
    EXPECT_EQ(ScreenName(), "PuzzleEnd");
}

TEST_F(PuzzleTest, TheMaterialGetsItsEarlierPictureBackWhenTheScreenGoes) {
    // Instantiated by hand instead of opened through the controller, so that the test can put its
    // own texture into the material before Init runs.
    engine::SceneObject& copy = PuzzleTemplate()->Instantiate(&controller->object());
    auto* board = copy.GetBehaviour<GamePuzzle>();
    ASSERT_NE(board, nullptr);
    const engine::TexturePtr earlier = engine::Texture::Create(2, 2);
    board->puzzleMaterial->SetTexture(puzzle::kPictureProperty, earlier);
    // A reference of its own keeps the material alive to be looked at after the board is gone.
    const engine::MaterialPtr material = board->puzzleMaterial;
    board->Init(controller.get());
    // Without this check the last one would also pass if Init had never set a picture.
    EXPECT_NE(material->GetTexture(puzzle::kPictureProperty), earlier);
    engine::Destroy(copy);
    Step();
    EXPECT_EQ(material->GetTexture(puzzle::kPictureProperty), earlier);
}

}  // namespace
