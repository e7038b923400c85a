/*
 * Flips the music and sound toggles of the info popup and checks what follows: the stored
 * preference, the live audio state and the popup_info analytics line. The fixture adds a music
 * player to the scene built by the shared popup fixture. A typical case opens the popup, sets
 * toggles and reads the store at once, then closes the popup and reads the event back from the
 * captured log. The event carries a parameter for a toggle that ends in another state than it
 * opened in.
 */
#include "popups/info_popup.h"

#include <gtest/gtest.h>

#include "audio/bgm.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "popup_fixture.h"

namespace {

class InfoPopupTest : public PopupTest {
  protected:
    InfoPopupTest() {
        // The base constructor has already loaded the scene, so the music player can join it here
        // and gets a frame before a popup opens.
        bgm = &scene->CreateRoot("Music").AddBehaviour<BGM>();
        Step();
    }
    engine::Handle<InfoPopup> OpenInfo() { return OpenShown<InfoPopup>("InfoPopup"); }
    // Close(false) needs frames to finish, and the popup is gone by the end of this second. Don't
    // use `p` after the call; test the handle instead.
    void CloseAndFinish(InfoPopup& p) {
        p.Close(false);
        StepSeconds(1);
    }
    std::string InfoEvent(const std::vector<AnalyticsParam>& params) const {
        return FormatAnalyticsEvent("popup_info", params);
    }

    // A handle, because one case destroys the player while the fixture still holds this.
    engine::Handle<BGM> bgm;
};

// A false save flag leaves that key out of the store, and the value beside it is then unused.
struct OpeningCase {
    bool saveMusic;
    float music;
    bool saveSfx;
    int sfx;
    bool musicOn, sfxOn;
};

TEST_F(InfoPopupTest, OpensOnTheSavedStatesAndClosingUntouchedWritesNothing) {
    const OpeningCase cases[] = {
        {false, 0, false, 0, true, true},
        {true, 0, true, 0, false, false},
        {true, 0.5f, true, 3, true, true},  // any value above 0 counts as on
        {true, 1, true, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        // The rows share one store, so both keys are cleared to keep a row independent of the ones
        // before it.
        store->DeleteKey("musicVolume");
        store->DeleteKey("sfxVolume");
        if (c.saveMusic) store->SetFloat("musicVolume", c.music);
        if (c.saveSfx) store->SetInt("sfxVolume", c.sfx);
        log.Clear();
        auto p = OpenInfo();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->musicToggle->isOn(), c.musicOn);
        EXPECT_EQ(p->sfxToggle->isOn(), c.sfxOn);
        CloseAndFinish(*p);
        EXPECT_FALSE(p);
        EXPECT_EQ(Events("popup_info"), std::vector<std::string>{InfoEvent({})});
        // In the first row neither key exists, so this fails if the popup writes its defaults. The
        // third row's 0.5 and 3 must also survive below without being rounded to 1.
        EXPECT_EQ(store->HasKey("musicVolume"), c.saveMusic);
        EXPECT_EQ(store->HasKey("sfxVolume"), c.saveSfx);
        if (c.saveMusic) {
            EXPECT_FLOAT_EQ(store->GetFloat("musicVolume"), c.music);
        }
        if (c.saveSfx) {
            EXPECT_EQ(store->GetInt("sfxVolume"), c.sfx);
        }
    }
}

TEST_F(InfoPopupTest, MusicToggleSavesAndAppliesAtOnce) {
    store->SetFloat("musicVolume", 0.5f);
    auto p = OpenInfo();
    p->musicToggle->SetIsOn(false);
    // The -1 default tells a missing key from a stored 0.
    EXPECT_FLOAT_EQ(store->GetFloat("musicVolume", -1), 0);
    EXPECT_FLOAT_EQ(bgm->volumeMult, 0);
    p->musicToggle->SetIsOn(true);
    // Switching back on stores full volume, not the 0.5 saved before the popup opened.
    EXPECT_FLOAT_EQ(store->GetFloat("musicVolume", -1), 1);
    EXPECT_FLOAT_EQ(bgm->volumeMult, 1);
    // Back where it started: no music parameter.
    CloseAndFinish(*p);
    EXPECT_EQ(Events("popup_info"), std::vector<std::string>{InfoEvent({})});
}

TEST_F(InfoPopupTest, SoundToggleMutesTheSoundManagerAndIsReported) {
    auto p = OpenInfo();
    p->sfxToggle->SetIsOn(false);
    EXPECT_TRUE(SoundManager::Of(runtime).muted);
    EXPECT_EQ(store->GetInt("sfxVolume", -1), 0);
    CloseAndFinish(*p);
    EXPECT_EQ(Events("popup_info"),
              std::vector<std::string>{InfoEvent({{"sfx_toggle_changed", "became false"}})});

    auto again = OpenInfo();
    EXPECT_FALSE(again->sfxToggle->isOn());
    again->sfxToggle->SetIsOn(true);
    EXPECT_FALSE(SoundManager::Of(runtime).muted);
    EXPECT_EQ(store->GetInt("sfxVolume", -1), 1);
}

TEST_F(InfoPopupTest, BothChangesAreReportedMusicFirst) {
    auto p = OpenInfo();
    // Sound is flipped before music, so the order expected below can't come from the order of the
    // flips.
    p->sfxToggle->SetIsOn(false);
    p->musicToggle->SetIsOn(false);
    CloseAndFinish(*p);
    EXPECT_EQ(Events("popup_info"),
              std::vector<std::string>{InfoEvent({{"music_toggle_changed", "became false"},
                                                  {"sfx_toggle_changed", "became false"}})});
}

TEST_F(InfoPopupTest, WorksWithoutAMusicPlayer) {
    // Destroyed at once, so the popup opens with no player in the scene; the choice must still be
    // saved.
    engine::DestroyNow(bgm->object());
    auto p = OpenInfo();
    p->musicToggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(store->GetFloat("musicVolume", -1), 0);
}

TEST_F(InfoPopupTest, APopupNeverInitialisedLogsNothing) {
    engine::Handle<engine::SceneObject> o = &scene->CreateRoot("Loose");
    o->AddBehaviour<InfoPopup>();
    Step(2);  // removes itself: no controller made it
    EXPECT_FALSE(o);
    EXPECT_TRUE(Events("popup_info").empty());
}

#ifndef NDEBUG
TEST_F(InfoPopupTest, DebugLanguageButtonsSwitchTheLanguage) {
    auto p = OpenInfo();
    // No frame runs between the press and the checks, so the open popup's title has to change at
    // once.
    Press(*p, "Card/Languages/Lang_es");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "es");
    EXPECT_EQ(p->object().Find("Card/Title")->GetBehaviour<engine::UIText>()->text(), "Ajustes");
    Press(*p, "Card/Languages/Lang_en");
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "en");
}
#endif

}  // namespace
