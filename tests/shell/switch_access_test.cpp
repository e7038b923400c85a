// Playing by switches: the stored choice and its times, two switches' Space stepping, and one
// switch's focus stepping by itself on the clock, waiting a whole step after a choice and while
// nothing takes input.
#include "shell/switch_access.h"

#include <gtest/gtest.h>

#include "engine/input/key.h"
#include "prefs/app_prefs.h"
#include "spine_fixture.h"

namespace {

using engine::NavIntent;

TEST(SwitchRules, StoredChoicesAndTheTimesBetweenSteps) {
    const struct {
        int stored;
        SwitchMode mode;
    } modes[] = {{0, SwitchMode::None},
                 {1, SwitchMode::One},
                 {2, SwitchMode::Two},
                 {3, SwitchMode::None},
                 {-1, SwitchMode::None}};
    for (const auto& m : modes) EXPECT_EQ(SwitchModeFromStored(m.stored), m.mode) << m.stored;
    for (SwitchMode m : {SwitchMode::None, SwitchMode::One, SwitchMode::Two})
        EXPECT_EQ(SwitchModeFromStored(StoredSwitchMode(m)), m);
    EXPECT_EQ(SwitchModeFromName("one"), SwitchMode::One);
    EXPECT_EQ(SwitchModeFromName("two"), SwitchMode::Two);
    EXPECT_EQ(SwitchModeFromName("2"), std::nullopt);
    const struct {
        float stored, kept, next;
    } steps[] = {
        {1.5f, 1.5f, 2}, {1, 1, 1.5f}, {4, 4, 1}, {0, 1.5f, 2}, {-3, 1.5f, 2}, {1.7f, 1.5f, 2},
    };
    for (const auto& s : steps) {
        EXPECT_FLOAT_EQ(SwitchStepFromStored(s.stored), s.kept) << s.stored;
        EXPECT_FLOAT_EQ(NextSwitchStep(s.stored), s.next) << s.stored;
    }
}

class SwitchAccessTest : public ::testing::Test, public SpineFixture {
  protected:
    SwitchAccessTest() {
        Step();
        access =
            &runtime.scenes().activeScene().CreateRoot("Switches").AddBehaviour<SwitchAccess>();
        Step();
    }
    // The frames, from now, in which the focus was asked to step on its own.
    std::vector<int> StepsOver(float seconds) {
        std::vector<int> at;
        for (int f = 1; f <= harness::Frames(seconds); ++f) {
            Step();
            if (input.Intended(NavIntent::Next)) at.push_back(f);
        }
        return at;
    }
    std::vector<NavIntent> PressIntents(engine::Key key) {
        input.BeginFrame();
        input.KeyDown(key);
        runtime.RunFrame(1.0 / 60.0);
        const std::vector<NavIntent> got = input.intents();
        input.BeginFrame();
        input.KeyUp(key);
        runtime.RunFrame(1.0 / 60.0);
        return got;
    }

    SwitchAccess* access = nullptr;
};

TEST_F(SwitchAccessTest, OneSwitchStepsByItselfAtTheChosenPace) {
    EXPECT_TRUE(StepsOver(5).empty()) << "no switches: the focus stays";
    SetSwitchMode(runtime, SwitchMode::One);
    EXPECT_EQ(StepsOver(5), (std::vector<int>{90, 180, 270}));
    SetSwitchStep(runtime, 3);
    EXPECT_EQ(SwitchStepWanted(runtime), 3);
    EXPECT_EQ(StepsOver(7).size(), 2u);
    // A choice: a whole step to see what it did before the focus moves on.
    SetSwitchStep(runtime, 1.5f);
    StepsOver(1);
    EXPECT_EQ(PressIntents(engine::Key::Return), std::vector<NavIntent>{NavIntent::Choose});
    EXPECT_EQ(StepsOver(2), std::vector<int>{89}) << "counted from the frame after the press";
    // While a screen comes in and nothing takes input, the focus waits for it.
    const engine::Handle<engine::Tracked> lock(access);
    ScreenController::AddInputLock(runtime, lock);
    EXPECT_TRUE(StepsOver(4).empty());
    ScreenController::RemoveInputLock(runtime, lock);
    EXPECT_EQ(StepsOver(2).size(), 1u);
}

TEST_F(SwitchAccessTest, TwoSwitchesStepWithSpaceAndChooseWithEnter) {
    const struct {
        SwitchMode mode;
        engine::Key key;
        NavIntent intent;
    } cases[] = {
        {SwitchMode::None, engine::Key::Space, NavIntent::Choose},
        {SwitchMode::Two, engine::Key::Space, NavIntent::Next},
        {SwitchMode::Two, engine::Key::Tab, NavIntent::Next},
        {SwitchMode::Two, engine::Key::Return, NavIntent::Choose},
        {SwitchMode::One, engine::Key::Space, NavIntent::Choose},
    };
    for (const auto& c : cases) {
        SetSwitchMode(runtime, c.mode);
        Step();  // the mode is read in the frame before the press
        EXPECT_EQ(PressIntents(c.key), std::vector<NavIntent>{c.intent})
            << int(c.mode) << " " << int(c.key);
    }
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("switches", -1), 1) << "kept as the switches' number";
}

TEST_F(SwitchAccessTest, ForOneRunTheModeIsInForceWithoutBeingKept) {
    access->forThisRun = SwitchMode::One;
    EXPECT_EQ(StepsOver(2).size(), 1u);
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey("switches"));
}

}  // namespace
