// The app played by keys in this process: the focus ring shows at the first arrow, arrows move
// it between the controls a tap would reach, Enter chooses as a tap does, and a popup takes
// the focus and gives it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_run.h"
#include "engine/input/key.h"
#include "run_helpers.h"
#include "shell/focus_navigator.h"

namespace {

const FocusNavigator* Navigator() {
    const engine::SceneObject* focus = DemoPlayer::FindAnywhere("Focus");
    return focus ? focus->GetBehaviour<FocusNavigator>() : nullptr;
}

// The focused control's name after its parent's ("Pack_amigos/Icon"), "" while the focus is
// hidden.
std::string FocusedName() {
    const FocusNavigator* n = Navigator();
    if (!n || !n->showing() || !n->focused() || n->focused()->object.gone()) return "";
    const engine::SceneObject& o = *n->focused()->object;
    return (o.parent() ? o.parent()->name() + "/" : "") + o.name();
}

bool RingShown() {
    const engine::SceneObject* ring = DemoPlayer::FindAnywhere("FocusRing");
    return ring && ring->activeInHierarchy();
}

TEST(KeysRun, ArrowsMoveTheFocusEnterChoosesAndAPopupGivesItBack) {
    const TempDir data("pp-keys-run");
    AppRun app;
    app.dataDir = data.str();
    app.extraArgs = {"--seed", "3", "--lang", "en"};
    std::vector<std::string> seen;
    bool hiddenBefore = true, shownAfterKey = false, hiddenByTouch = false;
    std::string beforePopup, afterPopup;
    const auto note = [&](DemoPlayer&) { seen.push_back(FocusedName()); };
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("nothing focused yet", [&](DemoPlayer&) { hiddenBefore = !RingShown(); })
            .Press(engine::Key::Down)
            .Then("first", note)
            .Then("ring", [&](DemoPlayer&) { shownAfterKey = RingShown(); })
            .Press(engine::Key::Down)
            .Then("down", note)
            .Press(engine::Key::Right)
            .Then("right", note)
            .Press(engine::Key::Left)
            .Then("left", note)
            // The settings popup, opened by a tap, takes the focus; closing it gives it back.
            .Then("before", [&](DemoPlayer&) { beforePopup = FocusedName(); })
            .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
            .Then("hidden", [&](DemoPlayer&) { hiddenByTouch = !RingShown(); })
            .WaitUntil("settings", [] { return AppRun::Shown("InfoPopup"); })
            .WaitForInput()
            .Press(engine::Key::Tab)
            .Then("in the popup", note)
            .Press(engine::Key::Escape)
            .WaitUntil("settings gone", [] { return AppRun::NothingOver(); })
            .WaitForInput()
            .Then("after", [&](DemoPlayer&) { afterPopup = FocusedName(); })
            .Press(engine::Key::Return)
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Finish();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(hiddenBefore) << "no ring for a child who never pressed a key";
    EXPECT_TRUE(shownAfterKey);
    EXPECT_TRUE(hiddenByTouch) << "a touch puts the ring away";
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].substr(seen[0].find('/') + 1), "GrownUpsButton")
        << "the first in reading order";
    EXPECT_EQ(seen[1], "Pack_amigos/Icon");
    EXPECT_EQ(seen[2], "Pack_aniversario/Icon");
    EXPECT_EQ(seen[3], "Pack_amigos/Icon");
    EXPECT_NE(seen[4], "") << "the popup's own control";
    EXPECT_EQ(seen[4].find("Pack_"), std::string::npos) << "nothing under the popup";
    EXPECT_EQ(beforePopup, "Pack_amigos/Icon");
    EXPECT_EQ(afterPopup, "Pack_amigos/Icon") << "back where it was before the popup";
}

}  // namespace
