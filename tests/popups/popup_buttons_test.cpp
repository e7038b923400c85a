// The popups' buttons as the child and the device's back key meet them: every button shrinks
// while held and answers with one sound; the back key presses only the close button of the
// shown popup, and the screen's own back button only while no popup is open.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/ui/toggle.h"
#include "packs/home_screen.h"
#include "popup_fixture.h"
#include "popups/info_popup.h"
#include "popups/rate_popup.h"
#include "shell/basic_screen.h"
#include "shell/btn_return_event.h"
#include "shell/button_feedbacks.h"
#include "shell/button_kit.h"

namespace {

using State = BasicPopup::PopupState;

class PopupButtonsTest : public PopupTest {
  protected:
    PopupButtonsTest() {
        runtime.app().Lend<engine::Input>(&input);
        scene->CreateRoot("EventSystem").AddBehaviour<engine::InputDispatcher>();
    }

    // One frame in which the back key is pressed and released.
    void BackKey() {
        harness::StepWithBackKey(runtime, input);
        input.BeginFrame();
    }
    // A screen under the controller with the kit's back button, counting its presses.
    BasicScreen& MakeScreenWithBackButton() {
        engine::SceneObject& o = ui::Rect(controller->object(), "Screen", ui::Place::Fill());
        auto& screen = o.AddBehaviour<BasicScreen>();
        screen.Init(controller.get());
        ui::BackButton(o, engine::Handle<UIBehaviour>(&screen), [this] { ++screenBacks; });
        return screen;
    }
    // Sounds asked for by name; the fixture registers no clips, so each ask is logged.
    int SoundsAsked(const char* prefix) const {
        int n = 0;
        for (const auto& l : log.lines())
            if (l.text.rfind(std::string("Missing sound \"") + prefix, 0) == 0) ++n;
        return n;
    }
    static void Walk(engine::SceneObject& o, const std::function<void(engine::SceneObject&)>& f) {
        f(o);
        for (std::size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), f);
    }
    std::string Top() {
        return ScreenController::ActivePopups(runtime).empty()
                   ? ""
                   : ScreenController::ActivePopups(runtime).back()->object().name();
    }

    engine::Input input;
    int screenBacks = 0;
};

const char* const kPopups[] = {"AgeGatePopup", "InfoPopup",         "RatePopup",
                               "ExitPopup",    "GrownUpsPopup",     "LicencesPopup",
                               "ThanksPopup",  "KeptPaintingsPopup"};

TEST_F(PopupButtonsTest, EveryButtonAndToggleShrinksWhileHeldAndAnswersWithOneSound) {
    for (const char* name : kPopups) {
        SCOPED_TRACE(name);
        auto popup = OpenShown<BasicPopup>(name);
        ASSERT_TRUE(popup);
        std::vector<engine::Handle<engine::Button>> buttons;
        std::vector<engine::Handle<engine::Toggle>> toggles;
        Walk(popup->object(), [&](engine::SceneObject& o) {
            if (auto* b = o.GetBehaviour<engine::Button>()) buttons.emplace_back(b);
            if (auto* t = o.GetBehaviour<engine::Toggle>()) toggles.emplace_back(t);
        });
        ASSERT_FALSE(buttons.empty());
        for (auto& b : buttons) {
            SCOPED_TRACE(b->object().name());
            EXPECT_NE(b->object().GetBehaviour<ButtonFeedbacks>(), nullptr);
            const int before = SoundsAsked("ui_click_") + SoundsAsked("ui_back_");
            b->onClick.Invoke();
            EXPECT_EQ(SoundsAsked("ui_click_") + SoundsAsked("ui_back_"), before + 1);
        }
        for (auto& t : toggles) {
            SCOPED_TRACE(t->object().name());
            EXPECT_NE(t->object().GetBehaviour<ButtonFeedbacks>(), nullptr);
            // Both ways sound the toggle (not the click), except that switching the sounds off
            // is silent and switching them back on is heard.
            for (int flip = 1; flip <= 2; ++flip) {
                const int clicks = SoundsAsked("ui_click_");
                const int before = SoundsAsked("ui_toggle");
                t->SetIsOn(!t->isOn());
                Step();
                EXPECT_EQ(SoundsAsked("ui_toggle"),
                          before + (SoundManager::Of(runtime).muted ? 0 : 1))
                    << flip;
                EXPECT_EQ(SoundsAsked("ui_click_"), clicks);
            }
            EXPECT_FALSE(SoundManager::Of(runtime).muted);
        }
        for (const auto& p : std::vector(ScreenController::ActivePopups(runtime)))
            if (p) p->Close(true);
        StepSeconds(1);
    }
}

TEST_F(PopupButtonsTest, OnlyTheCloseButtonTakesTheBackKeyAndItPlaysTheBackSound) {
    for (const char* name : kPopups) {
        SCOPED_TRACE(name);
        auto popup = OpenShown<BasicPopup>(name);
        ASSERT_TRUE(popup);
        int answering = 0;
        Walk(popup->object(), [&](engine::SceneObject& o) {
            if (o.GetBehaviour<BtnReturnEvent>()) {
                ++answering;
                EXPECT_EQ(o.name(), "Close");
            }
        });
        EXPECT_EQ(answering, 1);
        const int backs = SoundsAsked("ui_back_");
        BackKey();
        EXPECT_EQ(SoundsAsked("ui_back_"), backs + 1);
        StepSeconds(1);
        EXPECT_TRUE(!popup);
        EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    }
}

TEST_F(PopupButtonsTest, TheShownPopupsCloseButtonWinsOverEverythingUnderIt) {
    MakeScreenWithBackButton();
    bool cancelled = false;
    auto rate = OpenShown<RatePopup>("RatePopup");
    Press(*rate, "Card/RateNow");
    StepSeconds(0.8f);
    ASSERT_EQ(Top(), "AgeGatePopup");
    ScreenController::ActivePopups(runtime).back().As<AgeGatePopup>()->ageGateNegative.Add(
        [&] { cancelled = true; });

    // The gate is on top: the key cancels it and leaves the reminder and the screen alone.
    BackKey();
    StepSeconds(1);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Top(), "RatePopup");
    EXPECT_EQ(rate->currentState(), State::Active);
    EXPECT_EQ(screenBacks, 0);

    BackKey();
    StepSeconds(1);
    EXPECT_TRUE(!rate);
    EXPECT_EQ(screenBacks, 0);

    // With no popup left the screen's own back button answers.
    BackKey();
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(PopupButtonsTest, TheBackKeyDuringASlideInDoesNothing) {
    MakeScreenWithBackButton();
    auto info = Open<InfoPopup>("InfoPopup");
    Step(5);  // the slide-in holds the input lock
    BackKey();
    StepSeconds(1);
    EXPECT_TRUE(info);
    EXPECT_EQ(info->currentState(), State::Active);
    EXPECT_EQ(screenBacks, 0);
}

TEST_F(PopupButtonsTest, HomeAsksOnceAndTheNextBackKeyAnswersStay) {
    engine::SceneObject& o = ui::Rect(controller->object(), "Home", ui::Place::Fill());
    o.AddBehaviour<HomeScreen>().Init(controller.get());
    Step(2);
    BackKey();
    ASSERT_EQ(Top(), "ExitPopup");
    StepSeconds(0.7f);
    // Closing it with the key must not count as a key on the home screen as well.
    BackKey();
    StepSeconds(1);
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    EXPECT_FALSE(runtime.quitRequested());
    BackKey();
    EXPECT_EQ(Top(), "ExitPopup");
}

}  // namespace
