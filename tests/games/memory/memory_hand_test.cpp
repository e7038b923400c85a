// The memory board's helping hand taps a card that lies face down.
#include "engine/core/scene_object.h"
#include "memory_fixture.h"
#include "shell/hand_targets.h"
#include "shell/helping_hand.h"

namespace {

TEST_F(MemoryFixture, TheHelpingHandTapsACardLyingFaceDown) {
    GameMemory& board = Board();
    HelpingHand* helper = board.object().Find("HelpingHand")->GetBehaviour<HelpingHand>();
    ASSERT_NE(helper, nullptr);
    StepSeconds(5.8f);
    EXPECT_FALSE(helper->showing());
    StepSeconds(0.5f);
    ASSERT_TRUE(helper->showing());
    StepSeconds(1.35f);  // come in, pressing
    const engine::Vec3 at = helper->image->object().position();
    bool onACard = false;
    for (MemoryCard* card : Cards(board)) {
        const auto c = CentreOf(&card->object());
        if (c && (*c - at).Length() < 2 && !card->showing) onACard = true;
    }
    EXPECT_TRUE(onACard);
}

}  // namespace
