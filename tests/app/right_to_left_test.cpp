// Screens in a right-to-left language mirror: the way back is at the top right and a grid of
// choices fills from the right.
#include <gtest/gtest.h>

#include <string>

#include "app_run.h"
#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "run_helpers.h"

namespace {

struct Seen {
    float back = 0, puzzle = 0, paint = 0;  // x on the screen, world units from the middle
    bool arrowMirrored = false;             // the back arrow drawn turned, pointing right
};

Seen GameSelectIn(const char* language) {
    TempDir data(std::string("pp-rtl-") + language);
    AppRun app;
    app.dataDir = data.str();
    app.width = 412;
    app.height = 915;
    app.extraArgs = {"--lang", language};
    Seen seen;
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Tap("amigos",
                 [] { return DemoPlayer::FindInScreen("PackScroll/Packs/Pack_amigos/Icon"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Then("read",
                  [&](DemoPlayer&) {
                      engine::SceneObject* back = DemoPlayer::FindInScreen("BackButton");
                      seen.back = back->position().x;
                      seen.arrowMirrored = back->GetBehaviour<engine::UIImage>()->mirrored();
                      seen.puzzle = DemoPlayer::FindInScreen("Games/Game_puzzle")->position().x;
                      seen.paint = DemoPlayer::FindInScreen("Games/Game_paint")->position().x;
                  })
            .Finish();
    });
    EXPECT_EQ(status, 0) << language;
    return seen;
}

TEST(RightToLeft, ArabicAndHebrewScreensPutBackOnTheRightAndFillGridsFromTheRight) {
    const Seen en = GameSelectIn("en");
    EXPECT_LT(en.back, 0);
    EXPECT_FALSE(en.arrowMirrored);
    EXPECT_LT(en.puzzle, en.paint);
    for (const char* language : {"ar", "he"}) {
        const Seen rtl = GameSelectIn(language);
        EXPECT_GT(rtl.back, 0) << language;
        EXPECT_NEAR(rtl.back, -en.back, 1) << language << ": the same corner, mirrored";
        EXPECT_TRUE(rtl.arrowMirrored) << language << ": the arrow points the way back";
        EXPECT_GT(rtl.puzzle, rtl.paint) << language << ": the first game on the right";
    }
}

// A title's band keeps clear of the corner the way back takes, on whichever side that is.
TEST(RightToLeft, ATitleKeepsClearOfTheWayBackOnWhicheverSideItIs) {
    for (const char* language : {"en", "ar"}) {
        TempDir data(std::string("pp-rtl-title-") + language);
        AppRun app;
        app.dataDir = data.str();
        app.width = 412;
        app.height = 915;
        app.extraArgs = {"--lang", language};
        float left = 0, right = 0, back = 0;  // the title's insets; the way back's x
        const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
            QueueOpenGame(d, "natal", "paint", "PaintOptions");
            d.Then("read", [&](DemoPlayer&) {
                 const auto* title =
                     DemoPlayer::FindInScreen("Title")->GetBehaviour<engine::RectTransform>();
                 const float position = title->anchoredPosition().x;
                 const float size = title->sizeOffset().x;
                 left = (-size + 2 * position) / 2;
                 right = (-size - 2 * position) / 2;
                 back = DemoPlayer::FindInScreen("BackButton")->position().x;
             }).Finish();
        });
        ASSERT_EQ(status, 0) << language;
        const bool backOnTheRight = back > 0;
        EXPECT_EQ(backOnTheRight, std::string(language) == "ar") << language;
        // The side with the way back is kept at least as clear as the other.
        if (backOnTheRight) {
            EXPECT_GE(right, left) << language;
        } else {
            EXPECT_GE(left, right) << language;
        }
    }
}

}  // namespace
