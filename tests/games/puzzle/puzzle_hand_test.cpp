// The puzzle's helping hand carries a waiting piece to its place, and stops once the child
// has placed three pieces.
#include "engine/core/scene_object.h"
#include "puzzle_fixture.h"
#include "shell/helping_hand.h"

namespace {

TEST_F(PuzzleTest, TheHelpingHandCarriesAWaitingPieceHomeAndStopsAfterThreeMoves) {
    GamePuzzle* board = OpenPuzzle(puzzle::PieceCount::Six);
    ASSERT_NE(board, nullptr);
    engine::SceneObject* holder = board->object().Find("HelpingHand");
    ASSERT_NE(holder, nullptr);
    HelpingHand* helper = holder->GetBehaviour<HelpingHand>();
    ASSERT_NE(helper, nullptr);
    engine::SceneObject& hand = helper->image->object();
    // OpenPuzzle waited 1.2 s already; the wait counts from when the board came.
    EXPECT_FALSE(helper->showing());
    StepSeconds(3.5f);
    EXPECT_FALSE(helper->showing());
    int frames = 0;
    while (!helper->showing() && frames < 300) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(helper->showing());
    EXPECT_GT(frames, 0);
    // Come in and pressed: the fingertip is on a waiting piece.
    StepSeconds(1.45f);
    GamePuzzlePiece* target = nullptr;
    for (const auto& p : board->pieces)
        if ((p->object().position() - hand.position()).Length() < 2) target = p.get();
    ASSERT_NE(target, nullptr);
    GamePuzzlePiece& first = *target;
    EXPECT_LT((first.elementRect()->anchoredPosition() - first.startingPosition).Length(), 0.5f)
        << "waiting";
    EXPECT_LT(hand.localScale().x, 1) << "pressed";
    // Carried (the rest of the press and a second): at the piece's place on the board.
    StepSeconds(1.4f);
    const engine::Vec3 home = first.object().parent()->localToWorld().TransformPoint(
        {first.rightPosition.x, first.rightPosition.y, 0});
    EXPECT_NEAR(hand.position().x, home.x, 2);
    EXPECT_NEAR(hand.position().y, home.y, 2);
    EXPECT_FALSE(first.placed) << "the hand only shows; it moves nothing";
    // Three pieces placed by the child: no more hand on this board.
    for (int k = 0; k < 3; ++k) Place(*board->pieces[std::size_t(k)]);
    EXPECT_FALSE(helper->showing());
    EXPECT_TRUE(helper->retired());
    StepSeconds(20);
    EXPECT_FALSE(helper->showing());
}

}  // namespace
