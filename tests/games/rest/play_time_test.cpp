// Today's play as the app keeps it: counted in front only, stored as it goes, read back on a
// restart, reopened by a grown-up until the next day or a new choice of limit.
#include "games/rest/play_time.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/storage/preferences_store.h"
#include "prefs/app_prefs.h"

namespace {

class PlayTimeTest : public ::testing::Test {
  protected:
    PlayTimeTest() { runtime.app().Lend<engine::PreferencesStore>(store.get()); }

    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    engine::Runtime runtime{1};
};

TEST_F(PlayTimeTest, CountsInFrontUnderALimitAndKeepsItAsItGoes) {
    PlayTime& play = PlayTime::Of(runtime);
    play.Count(5, true, "2027-01-05");
    EXPECT_EQ(play.tally().seconds, 0) << "nothing counts without a limit";
    play.SetLimit(20);
    EXPECT_EQ(store->GetInt(kPlayLimitKey), 20);
    for (int i = 0; i < 60 * 12; ++i) play.Count(1.0 / 60, true, "2027-01-05");
    play.Count(100, false, "2027-01-05");  // hidden
    EXPECT_NEAR(play.tally().seconds, 12, 1e-6);
    EXPECT_NEAR(store->GetFloat(kPlaySecondsKey), 10, 0.05) << "stored every ten seconds";
    EXPECT_EQ(store->GetString(kPlayDayKey), "2027-01-05");
    play.Store();
    // A restart reads it back.
    PlayTime again(runtime);
    EXPECT_EQ(again.limit(), 20);
    EXPECT_NEAR(again.tally().seconds, 12, 1e-4);
    EXPECT_EQ(again.phase(), playtime::Phase::Playing);
    // The next day starts from nothing, and says so at once.
    again.Count(0.5, true, "2027-01-06");
    EXPECT_DOUBLE_EQ(again.tally().seconds, 0.5);
    EXPECT_EQ(store->GetString(kPlayDayKey), "2027-01-06");
}

TEST_F(PlayTimeTest, AReopenedDayPlaysFreelyUntilANewDayOrANewLimit) {
    PlayTime& play = PlayTime::Of(runtime);
    play.SetLimit(10);
    play.Count(700, true, "2027-01-05");
    EXPECT_EQ(play.phase(), playtime::Phase::Rest);
    play.Reopen();
    EXPECT_EQ(play.phase(), playtime::Phase::Free);
    EXPECT_EQ(store->GetInt(kPlayReopenedKey), 1);
    play.SetLimit(30);
    EXPECT_EQ(play.phase(), playtime::Phase::Playing);
    EXPECT_EQ(store->GetInt(kPlayReopenedKey), 0);
    play.Reopen();
    play.Count(1, true, "2027-01-06");
    EXPECT_EQ(play.phase(), playtime::Phase::Playing);
    // A limit the app does not offer is no limit.
    store->SetInt(kPlayLimitKey, 25);
    EXPECT_EQ(PlayTime(runtime).limit(), std::nullopt);
}

}  // namespace
