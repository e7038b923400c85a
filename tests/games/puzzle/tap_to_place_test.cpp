// The puzzle played by taps: lift a piece, send it home from the board or back from a wrong
// place, put it down elsewhere, and drags still working beside it.
#include "games/puzzle/tap_to_place.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "puzzle_fixture.h"

namespace {

class TapToPlaceTest : public PuzzleTest {
  protected:
    void SetUp() override {
        board = OpenPuzzle(puzzle::PieceCount::Six);
        ASSERT_NE(board, nullptr);
        taps = board->object().GetBehaviour<TapToPlace>();
        ASSERT_NE(taps, nullptr);
    }
    // The screen point over a point of the board's space (where the pieces' places are).
    engine::Vec2 OnBoard(GamePuzzlePiece& piece, engine::Vec2 local) {
        const engine::Vec3 world =
            piece.object().parent()->localToWorld().TransformPoint({local.x, local.y, 0});
        return camera.WorldToScreenPoint(world);
    }
    // A press and release on the piece without moving, as the dispatcher sends them.
    void TapOn(GamePuzzlePiece& piece) {
        engine::PointerEventData e;
        e.eligibleForClick = true;
        e.position = camera.WorldToScreenPoint(piece.object().position());
        piece.OnPointerDown(e);
        piece.OnPointerUp(e);
    }
    bool Glows(GamePuzzlePiece& piece) { return piece.glow && piece.glow->activeSelf(); }
    bool Waiting(GamePuzzlePiece& piece) {
        return !piece.placed && piece.elementRect()->anchoredPosition() == piece.startingPosition &&
               piece.object().localScale().x == piece.waitingScale;
    }

    GamePuzzle* board = nullptr;
    TapToPlace* taps = nullptr;
};

TEST_F(TapToPlaceTest, ATapLiftsAPieceAndATapOnItsPlaceSendsItHome) {
    GamePuzzlePiece& piece = *board->pieces[2];
    TapOn(piece);
    StepSeconds(0.3f);
    EXPECT_EQ(taps->lifted(), &piece);
    EXPECT_TRUE(Glows(piece));
    EXPECT_GT(piece.object().localScale().x, piece.waitingScale) << "a lifted piece grows";
    EXPECT_EQ(piece.elementRect()->anchoredPosition(), piece.startingPosition)
        << "and stays where it waits";
    // Near its place, a third of a cell off, is near enough.
    const engine::Vec2 cell = piece.elementRect()->sizeOffset();
    taps->BoardTapped(OnBoard(piece, piece.rightPosition + engine::Vec2{cell.x / 3, 0}));
    EXPECT_TRUE(piece.placed);
    EXPECT_EQ(board->piecesPlaced, 1);
    EXPECT_FALSE(Glows(piece));
    EXPECT_EQ(taps->lifted(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(piece.elementRect()->anchoredPosition(), piece.rightPosition);
    EXPECT_FLOAT_EQ(piece.object().localScale().x, 1);
    EXPECT_EQ(Plays("game_puzzle_accept"), 1);
}

TEST_F(TapToPlaceTest, ATapInTheWrongPlaceOnTheBoardSendsThePieceBackToWait) {
    GamePuzzlePiece& piece = *board->pieces[0];
    GamePuzzlePiece& other = *board->pieces[5];
    TapOn(piece);
    StepSeconds(0.3f);
    taps->BoardTapped(OnBoard(piece, other.rightPosition));
    EXPECT_FALSE(piece.placed);
    EXPECT_EQ(taps->lifted(), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(Waiting(piece));
    EXPECT_FALSE(Glows(piece));
    EXPECT_EQ(board->piecesPlaced, 0);
}

TEST_F(TapToPlaceTest, ATapElsewhereOrOnItAgainPutsItDownAndAnotherTapLiftsTheOther) {
    GamePuzzlePiece& first = *board->pieces[1];
    GamePuzzlePiece& second = *board->pieces[3];
    TapOn(first);
    taps->ElsewhereTapped();
    StepSeconds(1);
    EXPECT_TRUE(Waiting(first));
    EXPECT_FALSE(Glows(first));

    TapOn(first);
    TapOn(first);  // the lifted piece tapped again goes down
    EXPECT_EQ(taps->lifted(), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(Waiting(first));

    TapOn(first);
    TapOn(second);
    EXPECT_EQ(taps->lifted(), &second);
    EXPECT_FALSE(Glows(first));
    EXPECT_TRUE(Glows(second));
    StepSeconds(1);
    EXPECT_TRUE(Waiting(first));
    EXPECT_FALSE(first.placed);
}

TEST_F(TapToPlaceTest, DraggingStillPlacesAndPutsALiftedPieceDown) {
    GamePuzzlePiece& lifted = *board->pieces[0];
    GamePuzzlePiece& dragged = *board->pieces[4];
    TapOn(lifted);
    engine::PointerEventData e;
    e.dragging = true;
    dragged.OnPointerDown(e);
    dragged.OnDrag(e);
    EXPECT_EQ(taps->lifted(), nullptr);
    EXPECT_FALSE(Glows(lifted));
    dragged.elementRect()->SetAnchoredPosition(dragged.rightPosition);
    dragged.OnPointerUp(e);
    EXPECT_TRUE(dragged.placed);
    StepSeconds(1);
    EXPECT_TRUE(Waiting(lifted));
    // A tap with nothing lifted changes nothing.
    taps->BoardTapped(OnBoard(lifted, lifted.rightPosition));
    EXPECT_FALSE(lifted.placed);
}

}  // namespace
