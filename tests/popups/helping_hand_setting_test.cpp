// The helping hand's switch in the grown-ups' corner: on until a grown-up turns it off, and
// the choice kept.
#include "engine/ui/toggle.h"
#include "popup_fixture.h"
#include "popups/grownups_popup.h"
#include "shell/helping_hand.h"

namespace {

TEST_F(PopupTest, TheCornersHelpingHandSwitchIsOnUntilTurnedOffAndKeepsTheChoice) {
    auto corner = OpenShown<GrownUpsPopup>("GrownUpsPopup");
    ASSERT_TRUE(corner && corner->handToggle);
    EXPECT_TRUE(corner->handToggle->isOn());
    EXPECT_FALSE(store->HasKey("helping_hand")) << "opening the corner chooses nothing";
    corner->handToggle->SetIsOn(false);
    EXPECT_FALSE(HelpingHandOn(runtime));
    EXPECT_EQ(store->GetInt("helping_hand", -1), 0);
    corner->handToggle->SetIsOn(true);
    EXPECT_TRUE(HelpingHandOn(runtime));
    EXPECT_EQ(store->GetInt("helping_hand", -1), 1);
}

}  // namespace
