/*
 * Runs the rate reminder in the shared popup runtime and checks when it opens, what it saves and
 * which event each way of leaving it reports. Starts of the app are played through
 * RatePopup::TryOpen, which keeps its count in the preferences; elsewhere the popup is opened by
 * name and its buttons are pressed. Slides and delayed closes advance only as a test steps the
 * runtime, so their results are checked after stepping.
 */
#include "popups/rate_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "popup_fixture.h"

namespace {

using State = BasicPopup::PopupState;

class RatePopupTest : public PopupTest {
  protected:
    // The controller's first frame already counted one start; each test counts its own.
    RatePopupTest() { AppPrefs::Of(runtime).DeleteKey("rateTryCount"); }

    // One start of the app, as far as the reminder is concerned; closes what it opened.
    bool Start() {
        const bool opened = RatePopup::TryOpen(runtime);
        if (auto* top = ScreenController::ActivePopups(runtime).empty()
                            ? nullptr
                            : ScreenController::ActivePopups(runtime).back().get())
            top->CloseAll();
        // Lets the slide-out finish, so the next start begins with no popup open.
        StepSeconds(1);
        return opened;
    }
    // The expected log line, built with the app's own formatter. That formatter keeps parameter
    // order, so the checkbox must stay ahead of the button here.
    std::string RateEvent(const char* checkbox, const char* button) const {
        return FormatAnalyticsEvent(
            "popup_rate", {{"reminder_checkbox_state", checkbox}, {"button_state", button}});
    }
    // Null when no popup is open, so callers assert the handle before using it.
    engine::Handle<AgeGatePopup> TopGate() {
        return ScreenController::ActivePopups(runtime).empty()
                   ? nullptr
                   : ScreenController::ActivePopups(runtime).back().template As<AgeGatePopup>();
    }
};

// The stored count runs 1, 2, 3, 4, 0 and again 1, 2, 3, 4, 0: the popup opens at starts 5 and 10,
// which gives the two events.
TEST_F(RatePopupTest, OpensOnEveryFifthStart) {
    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE(start);
        const bool opened = Start();
        EXPECT_EQ(opened, start % 5 == 0);
        // The default of -1 tells a count stored as 0 from a deleted key.
        EXPECT_EQ(AppPrefs::Of(runtime).GetInt("rateTryCount", -1), start % 5);
    }
    EXPECT_EQ(Events("popup_rate").size(), 2u);
}

TEST_F(RatePopupTest, ADisabledReminderNeitherCountsNorOpens) {
    // One short of opening: were the reminder not disabled, the first start below would show it.
    AppPrefs::Of(runtime).SetInt("rateTryCount", 4);
    AppPrefs::Of(runtime).SetInt("disableRateReminder", 1);
    for (int start = 0; start < 6; ++start) EXPECT_FALSE(Start());
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("rateTryCount", -1), 4);
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
}

enum class Action { JustClose, TickAndClose, RateThenCancelGate, RateThenSolveGate };

struct ButtonCase {
    Action action;
    const char* checkbox;
    const char* button;
};

TEST_F(RatePopupTest, ReportsTheFourButtonStates) {
    const ButtonCase cases[] = {
        {Action::JustClose, "deselected", "just_closed_the_popup"},
        {Action::TickAndClose, "selected", "dont_show_again"},
        {Action::RateThenCancelGate, "deselected", "failed_age_gate"},
        {Action::RateThenSolveGate, "deselected", "went_to_store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The cases share one store, and ticking the box in the second saves a 1 that would open
        // the third one ticked.
        store->SetInt("disableRateReminder", 0);
        // The comparison at the end takes the whole list of events, so those of the previous case
        // must go.
        log.Clear();
        auto rate = OpenShown<RatePopup>("RatePopup");
        ASSERT_TRUE(rate);
        EXPECT_FALSE(rate->toggle->isOn());
        switch (c.action) {
            case Action::JustClose:
                Press(*rate, "Card/Close");
                break;
            case Action::TickAndClose:
                rate->toggle->SetIsOn(true);
                // Ticking saves the choice at once, before the popup closes.
                EXPECT_EQ(store->GetInt("disableRateReminder"), 1);
                Press(*rate, "Card/Close");
                break;
            case Action::RateThenCancelGate: {
                Press(*rate, "Card/RateNow");
                StepSeconds(0.7f);
                auto gate = TopGate();
                ASSERT_TRUE(gate);
                Press(*gate, "Card/Close");
                // Checked before time is stepped, while the gate can still be reached: cancelling
                // has already taken the reminder's listener off.
                EXPECT_TRUE(gate->ageGatePositive.empty());
                StepSeconds(1);
                // The reminder stays, shown again, until it is closed.
                EXPECT_EQ(rate->currentState(), State::Active);
                Press(*rate, "Card/Close");
                break;
            }
            case Action::RateThenSolveGate: {
                Press(*rate, "Card/RateNow");
                StepSeconds(0.7f);
                auto gate = TopGate();
                ASSERT_TRUE(gate);
                // Each character of the answer names its key, so a '7' presses Card/Key7.
                for (char d : gate->rightAnswer) Press(*gate, "Card/Key" + std::string(1, d));
                StepSeconds(0.3f);
                EXPECT_NE(rate->targetState, State::Closed);  // closes by itself 0.4 s later
                // Brings the total to 0.5 s, just past the 0.4 s delay. The target state changes
                // when closing begins; the slide-out itself runs in the step after the switch.
                StepSeconds(0.2f);
                EXPECT_EQ(rate->targetState, State::Closed);
                break;
            }
        }
        StepSeconds(1);
        EXPECT_FALSE(rate);
        EXPECT_EQ(Events("popup_rate"), std::vector<std::string>{RateEvent(c.checkbox, c.button)});
    }
}

TEST_F(RatePopupTest, ATickedReminderStaysAwayAndOpensTicked) {
    AppPrefs::Of(runtime).SetInt("rateTryCount", 4);
    // Called directly because Start() would close the popup before its box could be ticked.
    EXPECT_TRUE(RatePopup::TryOpen(runtime));
    auto rate = ScreenController::ActivePopups(runtime).back().As<RatePopup>();
    ASSERT_TRUE(rate);
    rate->toggle->SetIsOn(true);
    rate->Close(false);
    StepSeconds(1);
    for (int start = 0; start < 5; ++start) EXPECT_FALSE(Start());

    // Opened by other means, it shows the saved choice; unticking it reminds again.
    rate = OpenShown<RatePopup>("RatePopup");
    EXPECT_TRUE(rate->toggle->isOn());
    rate->toggle->SetIsOn(false);
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("disableRateReminder", -1), 0);
}

TEST_F(RatePopupTest, WithoutAGateTheRateButtonLeavesNoListenerBehind) {
    // Without its template the gate cannot be created, so pressing the button must leave the
    // reminder itself on top and still shown.
    std::erase_if(controller->popupTemplates,
                  [](const engine::TemplateRef& t) { return t->name() == "AgeGatePopup"; });
    auto rate = OpenShown<RatePopup>("RatePopup");
    rate->BtnRateNow();
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).back().Is(rate.get()));
    EXPECT_EQ(rate->currentState(), State::Active);
}

}  // namespace
