// Screens in a right-to-left language mirror: the way back is at the top right and a grid of
// choices fills from the right.
#include <gtest/gtest.h>

#include <string>

#include "app_run.h"
#include "autoplay/demo_player.h"
#include "engine/core/scene_object.h"
#include "run_helpers.h"

namespace {

struct Seen {
    float back = 0, puzzle = 0, paint = 0;  // x on the screen, world units from the middle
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
                      seen.back = DemoPlayer::FindInScreen("BackButton")->position().x;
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
    EXPECT_LT(en.puzzle, en.paint);
    for (const char* language : {"ar", "he"}) {
        const Seen rtl = GameSelectIn(language);
        EXPECT_GT(rtl.back, 0) << language;
        EXPECT_NEAR(rtl.back, -en.back, 1) << language << ": the same corner, mirrored";
        EXPECT_GT(rtl.puzzle, rtl.paint) << language << ": the first game on the right";
    }
}

}  // namespace
