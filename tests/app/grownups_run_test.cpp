// What a grown-up sets survives a restart: music and sounds switched off in Settings stay off
// when the app starts again, heard through what the headless mixer mixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app_run.h"
#include "audio/bgm.h"
#include "engine/audio/null_audio_sink.h"
#include "run_helpers.h"

namespace {

struct Heard {
    std::size_t mostSounds = 0;  // sound effects alive at once
    float loudestMusic = 0;      // level of the music sources
    float peak = 0;              // loudest sample mixed
    std::size_t samples = 0;
};

// Settings opened from Home, the toggles named switched, closed again.
void SwitchOff(DemoPlayer& d, bool music, bool sounds) {
    d.WaitUntil(
         "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
        .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
        .WaitUntil("settings shown", [] { return AppRun::Shown("InfoPopup"); })
        .WaitForInput();
    if (music) d.Tap("music off", [] { return DemoPlayer::FindAnywhere("MusicToggle"); });
    if (sounds) d.Tap("sounds off", [] { return DemoPlayer::FindAnywhere("SfxToggle"); });
    d.Tap("close", [] { return DemoPlayer::FindAnywhere("Close"); })
        .WaitUntil("closed", [] { return AppRun::NothingOver(); })
        .Finish();
}

// Buttons that sound, a screen change that whooshes, the music of Home and of a pack.
Heard PlayAround(const AppRun& app) {
    Heard heard;
    engine::NullAudioSink* sink = nullptr;
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime& rt) {
        sink = rt.Service<engine::NullAudioSink>();
        if (sink) sink->EnableCapture(true);
        rt.onEndOfFrame.Add([&heard, &rt] {
            heard.mostSounds = std::max(heard.mostSounds, SoundManager::Of(rt).sounds.size());
            if (BGM* bgm = BGM::Of(rt))
                heard.loudestMusic = std::max(
                    {heard.loudestMusic, bgm->homeSource.volume(), bgm->packSource.volume()});
        });
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .WaitSeconds(1)
            .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
            .WaitUntil("settings shown", [] { return AppRun::Shown("InfoPopup"); })
            .Tap("close", [] { return DemoPlayer::FindAnywhere("Close"); })
            .WaitUntil("closed", [] { return AppRun::NothingOver(); })
            .Tap("natal",
                 [] { return DemoPlayer::FindInScreen("PackScroll/Packs/Pack_natal/Icon"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Tap("puzzle",
                 [] { return DemoPlayer::FindInScreen("Games/Game_puzzle/Attention/Button"); })
            .WaitForInput()
            .WaitSeconds(1)
            .Then("listen",
                  [&](DemoPlayer&) {
                      if (!sink) return;
                      heard.samples = sink->captured().size();
                      for (float s : sink->captured())
                          heard.peak = std::max(heard.peak, std::fabs(s));
                  })
            .Finish();
    });
    EXPECT_EQ(status, 0);
    return heard;
}

TEST(SettingsRestart, MusicAndSoundsSwitchedOffStayOffAfterARestart) {
    struct Case {
        bool musicOff, soundsOff;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "music off " << c.musicOff << ", sounds off " << c.soundsOff);
        TempDir data("pp-settings-restart");
        AppRun app;
        app.dataDir = data.str();
        app.width = 480;
        app.height = 360;
        ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
            SwitchOff(d, c.musicOff, c.soundsOff);
        }),
                  0);

        const Heard heard = PlayAround(app);
        ASSERT_GT(heard.samples, 60000u) << "the mix was kept";
        EXPECT_EQ(heard.mostSounds == 0, c.soundsOff);
        EXPECT_EQ(heard.loudestMusic == 0, c.musicOff);
        if (c.musicOff && c.soundsOff)
            EXPECT_EQ(heard.peak, 0) << "not one sample above silence";
        else
            EXPECT_GT(heard.peak, 0.01f);
    }
}

}  // namespace
