// The daily play time in the whole app on the runner's simulated clock: it stands still while the
// app is hidden; near the limit the sign
// and its sound come, the painting in progress is finished and saved, then the rest screen
// shows, the back key does not leave it, and the grown-ups' gate opens play again.
#include "games/rest/play_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app_run.h"
#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/paint_save.h"
#include "paint_steps.h"
#include "run_helpers.h"

namespace {

bool SignShown() {
    const engine::SceneObject* sign = DemoPlayer::FindAnywhere("NearlyTime");
    return sign && sign->activeInHierarchy();
}

bool Playing(engine::Runtime& rt, const std::string& clip) {
    const auto& sounds = SoundManager::Of(rt).sounds;
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const auto& s) { return s->clip && s->clip->name() == clip; });
}

TEST(PlayTime, TheLimitLetsThePaintingBeFinishedThenRestsUntilTheGateOpensPlay) {
    TempDir data("pp-play-time");
    {
        // Ten minutes a day, of which 520 seconds are played today: the warning is twenty seconds
        // off.
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        ASSERT_TRUE(store);
        store->SetInt(kPlayLimitKey, 10);
        store->SetString(kPlayDayKey, LocalDate());
        store->SetFloat(kPlaySecondsKey, 520);
        store->Save();
    }
    AppRun app;
    app.dataDir = data.str();
    app.frames = 60 * 200;
    engine::LogCapture log;
    bool pausedWhileHidden = false, warnedWithSound = false, paintedPastTheLimit = false,
         saved = false, stayedOnRest = false;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime& rt) {
        QueueOpenNatalAndFillThePaper(d, 0.3f);
        // Minimised for a while: the time played stands still.
        auto played = std::make_shared<double>(0);
        d.Then("hidden",
               [&rt, played](DemoPlayer&) {
                   rt.SetInFront(false);
                   *played = PlayTime::Of(rt).tally().seconds;
               })
            .WaitSeconds(30)
            .Then("shown again", [&rt, played, &pausedWhileHidden](DemoPlayer&) {
                pausedWhileHidden = PlayTime::Of(rt).tally().seconds == *played;
                rt.SetInFront(true);
            });
        d.WaitUntil(
             "nearly time", [&rt] { return SignShown() && Playing(rt, "ui_nearly_time"); }, 40)
            .Then("warned", [&](DemoPlayer&) { warnedWithSound = true; })
            .WaitUntil(
                "the limit", [&rt] { return PlayTime::Of(rt).phase() == playtime::Phase::Rest; },
                90)
            .WaitSeconds(4)
            .Then("still painting",
                  [&](DemoPlayer& p) {
                      paintedPastTheLimit = OnScreen("GamePaint");
                      if (!paintedPastTheLimit) p.Fail("the limit cut the painting short");
                  })
            .Tap("save", [] { return DemoPlayer::FindInScreen("Tools/SaveButton"); })
            .WaitUntil(
                "rest", [] { return AppRun::OnScreenWithInput("Rest"); }, 20)
            .Then("the painting is kept",
                  [&](DemoPlayer&) {
                      saved = AppPrefs::Of(rt).HasKey(paint::SaveKeysFor("natal", 1).painting);
                  })
            .Press(engine::Key::Escape)
            .WaitSeconds(2)
            .Then("the back key stays", [&](DemoPlayer&) { stayedOnRest = OnScreen("Rest"); })
            .Tap("grown-ups", [] { return DemoPlayer::FindInScreen("GrownUpsButton"); })
            .WaitUntil("gate", [] { return AppRun::Shown("AgeGatePopup"); })
            .WaitForInput()
            .Then("answer", AppRun::AnswerGate);
        d.WaitUntil(
             "home again", [] { return AppRun::OnScreenWithInput("Home"); }, 20)
            .WaitSeconds(3)
            .Then("play goes on",
                  [](DemoPlayer& p) {
                      if (!OnScreen("Home")) p.Fail("the rest came back after the gate");
                  })
            .Finish();
    }),
              0);
    EXPECT_TRUE(pausedWhileHidden);
    EXPECT_TRUE(warnedWithSound);
    EXPECT_TRUE(paintedPastTheLimit);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(stayedOnRest);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "opened play again"));

    // The next start the same day plays on; the tally and the reopening were kept.
    auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt(kPlayReopenedKey), 1);
    EXPECT_GE(store->GetFloat(kPlaySecondsKey), 600);
    EXPECT_EQ(store->GetString(kPlayDayKey), LocalDate());
}

// Restarted on a rest day, the app goes to the rest screen from Home at once.
TEST(PlayTime, AStartAfterTheLimitRestsAtOnce) {
    TempDir data("pp-play-time-restart");
    {
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        ASSERT_TRUE(store);
        store->SetInt(kPlayLimitKey, 20);
        store->SetString(kPlayDayKey, LocalDate());
        store->SetFloat(kPlaySecondsKey, 1300);
        store->Save();
    }
    AppRun app;
    app.dataDir = data.str();
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "rest", [] { return AppRun::OnScreenWithInput("Rest"); }, 30)
            .Finish();
    }),
              0);
}

}  // namespace
