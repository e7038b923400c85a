// The differences board's helping hand points towards a difference not found yet, over
// picture B, without landing on it.
#include "differences_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/reference_map.h"
#include "shell/helping_hand.h"

namespace {

TEST_F(DifferencesTest, TheHelpingHandPointsTowardsADifferenceNotYetFound) {
    DifferencesGame* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    StepSeconds(0.7f);
    HelpingHand* helper = board->object().Find("HelpingHand")->GetBehaviour<HelpingHand>();
    ASSERT_NE(helper, nullptr);
    // Slot 0 found: the hand goes for slot 1.
    board->progressFound[0] = true;
    StepSeconds(6.2f);
    ASSERT_TRUE(helper->showing());
    StepSeconds(0.3f + 1.0f + 1.0f + 1.0f);  // in, a still point, then on towards it
    engine::Vec3 c[4];
    board->versionB->rectTransform()->GetWorldCorners(c);
    const engine::Vec3 at = helper->image->object().position();
    const engine::Vec3 target =
        differences::PointInCorners(c, differences::FindCenterOfColor(board->reference.get(), 120));
    const engine::Vec3 middle = (c[0] + c[2]) * 0.5f;
    EXPECT_LT((at - target).Length(), (middle - target).Length()) << "nearer than the middle";
    EXPECT_GT((at - target).Length(), 10) << "but not on it";
    EXPECT_EQ(helper->image->object().localScale().x, 1) << "it points, it does not tap";
}

}  // namespace
