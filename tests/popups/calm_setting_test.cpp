// Calm motion in the grown-ups' corner: it follows the device until a grown-up switches it,
// then their choice is kept and in force at once; --calm holds for one run only.
#include <string>

#include "engine/ui/toggle.h"
#include "popup_fixture.h"
#include "popups/grownups_popup.h"
#include "shell/calm_motion.h"

namespace {

TEST_F(PopupTest, CalmFollowsTheDeviceUntilAGrownUpChooses) {
    const struct {
        bool deviceAsks;
        const char* stored;  // "" for no choice yet
        bool forThisRun;
        bool calm;
    } cases[] = {
        {false, "", false, false}, {true, "", false, true}, {true, "0", false, false},
        {false, "1", false, true}, {false, "", true, true}, {false, "0", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.deviceAsks ? " device" : "") +
                     (c.forThisRun ? " --calm" : ""));
        device.reducedMotion = c.deviceAsks;
        store->DeleteKey("calm");
        if (*c.stored) store->SetInt("calm", std::stoi(c.stored));
        StartCalm(runtime, c.forThisRun);
        EXPECT_EQ(runtime.calm(), c.calm);
        // --calm is not a choice: nothing is stored for it.
        EXPECT_EQ(store->HasKey("calm"), *c.stored != 0);
    }
}

TEST_F(PopupTest, TheCornersCalmSwitchShowsWhatIsInForceAndKeepsTheChoice) {
    device.reducedMotion = true;
    StartCalm(runtime, false);
    auto corner = OpenShown<GrownUpsPopup>("GrownUpsPopup");
    ASSERT_TRUE(corner && corner->calmToggle);
    EXPECT_TRUE(corner->calmToggle->isOn()) << "the device asks for it";
    EXPECT_FALSE(store->HasKey("calm")) << "opening the corner chooses nothing";
    corner->calmToggle->SetIsOn(false);
    EXPECT_FALSE(runtime.calm());
    EXPECT_EQ(store->GetInt("calm", -1), 0);
    StartCalm(runtime, false);
    EXPECT_FALSE(runtime.calm()) << "the grown-up's choice outlasts the device's wish";
    corner->calmToggle->SetIsOn(true);
    EXPECT_TRUE(runtime.calm());
    EXPECT_EQ(store->GetInt("calm", -1), 1);
}

}  // namespace
