// The options screen hands the picture on; the end screen shows it and keeps its heart rhythm.
#include <string>
#include <vector>

#include "differences_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_image.h"
#include "games/differences/differences_end.h"
#include "games/differences/differences_options.h"
#include "packs/progress.h"

namespace {

// The fixture's pack is natal here. The count taken from that pack, the buttons on the screen and
// the board opened by a click must all agree on the same picture numbers.
TEST_F(DifferencesTest, OptionsOfferEveryPictureOfThePackAndHandTheChoiceOn) {
    auto* options = Open<DifferencesOptions>("DifferencesOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    // A pack that does not exist gives 0 pictures instead of failing.
    EXPECT_EQ(DifferencesPictureCount("natal"), 4);
    EXPECT_EQ(DifferencesPictureCount("no_such_pack"), 0);
    for (int n = 1; n <= 4; ++n) {
        engine::SceneObject* o =
            options->object().Find("Pictures/Picture_" + std::to_string(n) + "/Button");
        ASSERT_NE(o, nullptr) << n;
        // Thumbnails come in on the screen's first frame.
        EXPECT_EQ(o->GetBehaviour<engine::UIImage>()->sprite(),
                  sprites.Load("packs/natal/game_errors_" + std::to_string(n) + "_a"));
    }
    // With four pictures in the pack, a fifth entry would mean the screen builds more buttons than
    // there are pictures.
    EXPECT_EQ(options->object().Find("Pictures/Picture_5"), nullptr);

    options->object()
        .Find("Pictures/Picture_3/Button")
        ->GetBehaviour<engine::Button>()
        ->onClick.Invoke();
    // The board is already the current screen when the click returns, so no frame is stepped
    // before this check.
    auto* board = dynamic_cast<DifferencesGame*>(controller->currentScreen());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->selectedImage, 3);
    EXPECT_EQ(board->versionA->sprite(), sprites.Load("packs/natal/game_errors_3_a"));
    // The event is read after 0.7 s, once the change of screens has had time to finish. Comparing
    // whole lists also fails if the event is logged twice.
    StepSeconds(0.7f);
    EXPECT_EQ(Events("game_errors_options"),
              std::vector<std::string>{
                  FormatAnalyticsEvent("game_errors_options", {{"current_pack", "natal"}})});
}

TEST_F(DifferencesTest, ThePictureHandedOnReachesTheEndScreenAndPlayAgainReplaysIt) {
    // From the stand-in home first, then each time through the end screen's play again.
    harness::SlideTo(*controller, "Differences", {.pack = pack, .picture = PictureNumber(3)});
    // Each round ends by asking for a replay, and the board that this opens is the one the next
    // round checks. Picture 3 therefore has to survive two trips through the end screen.
    for (int round = 0; round < 3; ++round) {
        StepSeconds(0.7f);
        auto* board = dynamic_cast<DifferencesGame*>(controller->currentScreen());
        ASSERT_NE(board, nullptr) << round;
        EXPECT_EQ(board->selectedImage, 3) << round;
        EXPECT_EQ(board->versionA->sprite(), sprites.Load("packs/natal/game_errors_3_a"));
        board->ChangeScreen(ScreenExit::Next);
        StepSeconds(0.7f);
        auto* end = dynamic_cast<DifferencesEnd*>(controller->currentScreen());
        ASSERT_NE(end, nullptr) << round;
        EXPECT_EQ(end->correctImage->sprite(), sprites.Load("packs/natal/game_errors_3_a"));
        end->ChangeScreen(ScreenExit::Replay);
    }
}

TEST_F(DifferencesTest, EndScreenShowsPictureAOfTheSolvedPicture) {
    // The pack must be set before Open, which passes it on. Using another pack and picture than
    // the tests above shows that neither is fixed in the screen.
    pack = PackId("verao");
    auto* end = Open<DifferencesEnd>("DifferencesEnd", {.pack = pack, .picture = PictureNumber(4)});
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->correctImage);
    EXPECT_EQ(end->correctImage->sprite(), sprites.Load("packs/verao/game_errors_4_a"));
}

TEST_F(DifferencesTest, HeartSoundFollowsTheDelayThenTheEffectsDuration) {
    // The template's values: 0.3 s, then one burst every 1.5 s.
    harness::SlideTo(*controller, "DifferencesEnd", {.pack = pack});
    // Sound times are measured from this moment, right after the screen has been asked for and
    // before any further frame.
    const float created = runtime.clock().time();
    auto* end = dynamic_cast<DifferencesEnd*>(controller->currentScreen());
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->heartParticle);
    EXPECT_FLOAT_EQ(end->heartParticleDelay, 0.3f);
    EXPECT_FLOAT_EQ(end->heartParticle->mainDuration(), 1.5f);
    std::vector<float> plays;
    int seen = 0;
    // The 3.5 s window holds the bursts at 0.3, 1.8 and 3.3 s and closes before the one due at 4.8
    // s.
    while (runtime.clock().time() - created < 3.5f) {
        Step();
        // Plays returns a running total, so a sound belongs to this frame when the total has
        // grown.
        if (Plays("ui_heart_explosion") > seen) {
            seen = Plays("ui_heart_explosion");
            plays.push_back(runtime.clock().time() - created);
        }
    }
    ASSERT_EQ(plays.size(), 3u);
    const float expected[] = {0.3f, 1.8f, 3.3f};
    // The tolerance is 0.025 s, one and a half frames at 60 fps, because a sound can be noticed
    // only on a frame.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(plays[i], expected[i], 1.5f / 60) << i;

    // Without the effect the routine ends: no more hearts.
    engine::Destroy(end->heartParticle->object());
    // Bursts would be due at 4.8 and 6.3 s, both inside these 3 s, so an unchanged count shows
    // that the routine has stopped.
    StepSeconds(3);
    EXPECT_EQ(Plays("ui_heart_explosion"), seen);
}

}  // namespace
