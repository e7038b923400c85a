// The helping hand: how a move unfolds, when it shows, what ends it and when it stops for good.
#include "shell/helping_hand.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "shell/helping_hand_rules.h"
#include "spine_fixture.h"

namespace {

using engine::Vec3;
using hand::Gesture;
using hand::GestureKind;

TEST(HelpingHandRules, AMoveFadesInShowsEachStepSlowlyAndFadesOut) {
    const Gesture drag{GestureKind::Drag, {{0, 0, 0}, {1000, 0, 0}}, std::nullopt};
    // Fade in, press, carry, release, fade out.
    EXPECT_FLOAT_EQ(hand::GestureSeconds(drag), 0.3f + 0.5f + 1.0f + 0.5f + 0.3f);
    const struct {
        float t;
        float x, alpha, pressed;
    } cases[] = {
        {0.0f, 0, 0, 0},     // not there yet
        {0.3f, 0, 1, 0},     // in, about to press
        {0.8f, 0, 1, 1},     // pressed at the piece
        {1.3f, 500, 1, 1},   // half way, still pressed
        {1.8f, 1000, 1, 1},  // at its place
        {2.3f, 1000, 1, 0},  // let go
        {2.6f, 1000, 0, 0},  // gone
    };
    for (const auto& c : cases) {
        const hand::Pose p = hand::PoseAt(drag, c.t);
        EXPECT_NEAR(p.at.x, c.x, 1) << c.t;
        EXPECT_NEAR(p.alpha, c.alpha, 1e-3f) << c.t;
        EXPECT_NEAR(p.pressed, c.pressed, 1e-3f) << c.t;
    }
    // A tap comes in from where it starts, presses and lets go at its point.
    const Gesture tap{GestureKind::Tap, {{100, 100, 0}}, Vec3{400, -200, 0}};
    EXPECT_FLOAT_EQ(hand::GestureSeconds(tap), 0.3f + 1.0f + 0.5f + 0.3f);
    EXPECT_NEAR(hand::PoseAt(tap, 0.2f).at.x, 400, 1e-3f);
    EXPECT_NEAR(hand::PoseAt(tap, 0.8f).at.x, 250, 1);
    EXPECT_NEAR(hand::PoseAt(tap, 1.55f).pressed, 1, 1e-3f);
    EXPECT_NEAR(hand::PoseAt(tap, 1.55f).at.y, 100, 1e-3f);
    // Calm motion: no glide, the hand is at the next point at once.
    EXPECT_NEAR(hand::PoseAt(drag, 1.3f, false).at.x, 1000, 1e-3f);
    // A point never presses.
    const Gesture point{GestureKind::Point, {{0, 0, 0}, {50, 0, 0}}, std::nullopt};
    for (float t = 0; t < hand::GestureSeconds(point); t += 0.1f)
        EXPECT_EQ(hand::PoseAt(point, t).pressed, 0) << t;
    EXPECT_EQ(hand::WaitBefore(0, 6, 12), 6);
    EXPECT_EQ(hand::WaitBefore(2, 6, 12), 12);
}

class HelpingHandTest : public ::testing::Test, public SpineFixture {
  protected:
    HelpingHandTest() {
        Step();
        engine::SceneObject& screen = runtime.scenes().activeScene().CreateRoot("Screen");
        helper = &AddHelpingHand(screen);
        helper->progress = [this] { return moves; };
        helper->nextMove = [] { return Gesture{GestureKind::Tap, {{200, 300, 0}}, std::nullopt}; };
    }
    void Touch() {
        input.BeginFrame();
        input.PointerDown(0, {10, 10});
        runtime.RunFrame(1.0 / 60.0);
        input.BeginFrame();
        input.PointerUp(0, {10, 10});
        runtime.RunFrame(1.0 / 60.0);
    }
    bool Shown() const { return helper->showing() && helper->image->object().activeInHierarchy(); }

    HelpingHand* helper = nullptr;
    int moves = 0;
};

TEST_F(HelpingHandTest, ShowsAfterSixIdleSecondsGoesAtATouchAndComesBackAfterTwelve) {
    const struct {
        const char* what;
        float idle;  // seconds stepped before looking
        bool touchFirst;
        bool shown;
    } steps[] = {
        {"not before six seconds", 5.8f, false, false},
        {"after six", 0.4f, false, true},
        {"a touch ends it at once", 0, true, false},
        {"not six seconds after", 6.5f, false, false},
        {"but twelve after", 5.8f, false, true},
    };
    for (const auto& s : steps) {
        if (s.touchFirst) Touch();
        StepSeconds(s.idle);
        EXPECT_EQ(Shown(), s.shown) << s.what;
    }
    EXPECT_EQ(helper->timesShown(), 2);
    // Its fingertip is at the point it shows once it has come in.
    StepSeconds(1.5f);
    EXPECT_NEAR(helper->image->object().position().x, 200, 1);
    EXPECT_NEAR(helper->image->object().position().y, 300, 1);
}

TEST_F(HelpingHandTest, APadsOrSwitchsChoiceEndsItButTheFocusSteppingByItselfDoesNot) {
    const struct {
        engine::NavIntent intent;
        bool stays;
    } cases[] = {{engine::NavIntent::Next, true},
                 {engine::NavIntent::Choose, false},
                 {engine::NavIntent::Back, false},
                 {engine::NavIntent::Left, false}};
    for (const auto& c : cases) {
        for (int f = 0; f < harness::Frames(25) && !Shown(); ++f) Step();
        ASSERT_TRUE(Shown()) << int(c.intent);
        input.BeginFrame();
        input.Intend(c.intent);
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_EQ(Shown(), c.stays) << int(c.intent);
        if (Shown()) Touch();
    }
}

TEST_F(HelpingHandTest, AfterThreeMovesItShowsNoMoreOnThatScreen) {
    for (int k = 1; k <= 3; ++k) {
        StepSeconds(k == 1 ? 6.2f : 12.2f);
        EXPECT_TRUE(Shown()) << "before move " << k;
        moves = k;  // progress ends the showing and starts the wait again
        Step();
        EXPECT_FALSE(Shown());
    }
    EXPECT_TRUE(helper->retired());
    StepSeconds(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(helper->timesShown(), 3);
}

TEST_F(HelpingHandTest, SwitchedOffInTheCornerItNeverShowsAndWithNothingToShowItWaits) {
    SetHelpingHandOn(runtime, false);
    engine::SceneObject& other = runtime.scenes().activeScene().CreateRoot("Other");
    HelpingHand& off = AddHelpingHand(other);
    off.nextMove = [] { return Gesture{GestureKind::Tap, {{0, 0, 0}}, std::nullopt}; };
    SetHelpingHandOn(runtime, true);
    helper->nextMove = [] { return std::optional<Gesture>{}; };
    StepSeconds(20);
    EXPECT_FALSE(off.showing());
    EXPECT_FALSE(helper->showing());
    EXPECT_EQ(helper->timesShown(), 0);
    EXPECT_TRUE(HelpingHandOn(runtime));
}

}  // namespace
