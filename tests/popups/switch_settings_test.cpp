// The corner's switches for playing by switches: at most one of two and one switch on, the
// choice kept, and the time between steps going round on each tap, written in the language.
#include "popups/switch_settings.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popup_fixture.h"
#include "popups/grownups_popup.h"
#include "shell/switch_access.h"

namespace {

TEST_F(PopupTest, TheCornersSwitchesKeepOneModeAndGoRoundTheTimes) {
    // Stored before the corner opens, since the toggles must show the kept choice. 1 stands for
    // one switch, and 2, checked below, for two.
    store->SetInt("switches", 1);
    auto corner = OpenShown<GrownUpsPopup>("GrownUpsPopup");
    ASSERT_TRUE(corner);
    engine::SceneObject* stepButton = corner->object().Find("Card/PageView/Page/SwitchStep");
    ASSERT_NE(stepButton, nullptr);
    SwitchSettings* settings = stepButton->GetBehaviour<SwitchSettings>();
    ASSERT_TRUE(settings && settings->two && settings->one && settings->stepLabel);
    EXPECT_FALSE(settings->two->isOn());
    EXPECT_TRUE(settings->one->isOn()) << "the kept choice shows";
    settings->two->SetIsOn(true);
    EXPECT_FALSE(settings->one->isOn()) << "two switches put one switch off";
    EXPECT_EQ(SwitchModeWanted(runtime), SwitchMode::Two);
    EXPECT_EQ(store->GetInt("switches", -1), 2);
    // Switching the active mode off leaves none; the other toggle doesn't come back on.
    settings->two->SetIsOn(false);
    EXPECT_EQ(SwitchModeWanted(runtime), SwitchMode::None);

    // No time was stored, so this is the default.
    EXPECT_EQ(settings->stepLabel->text(), "A step every 1.5 s");
    // The times run 1, 1.5, 2, 3, 4 and wrap round. Starting from 1.5, the fourth tap reaches 1
    // and the fifth is back at 1.5.
    const char* const expected[] = {"A step every 2 s", "A step every 3 s", "A step every 4 s",
                                    "A step every 1 s", "A step every 1.5 s"};
    for (const char* text : expected) {
        stepButton->GetBehaviour<engine::Button>()->onClick.Invoke();
        // Read with no frame in between, so the tap itself must rewrite the label.
        EXPECT_EQ(settings->stepLabel->text(), text);
    }
    // The same 1.5 s after the full round, now with a decimal comma. The open label is rewritten
    // without another tap.
    LanguageManager::Of(runtime).SetLanguage("de");
    Step();
    EXPECT_EQ(settings->stepLabel->text(), "Ein Schritt alle 1,5 s");
}

}  // namespace
