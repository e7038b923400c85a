// What a child hears: the whoosh of a screen change in the mix, and the music crossfading when
// a game screen asks for the pack music.
#include <gtest/gtest.h>

#include <cmath>

#include "../shell/spine_fixture.h"
#include "audio/app_clips.h"
#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "prefs/app_prefs.h"

namespace {

// A screen that wants the pack's music, as the game screens do in their Init.
class PackMusicScreen : public BasicScreen {
  public:
    void Init(ScreenController* c) override {
        BasicScreen::Init(c);
        if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
    }
};

class ScreenChangeAudioTest : public ::testing::Test {
  protected:
    ScreenChangeAudioTest()
        : store(engine::PreferencesStore::OpenInMemory()),
          sink(mixer),
          resources(PLAYPACKS_CONTENT_DIR) {
        spine.runtime.app().Lend<engine::PreferencesStore>(store.get());
        spine.runtime.app().Lend<engine::AudioMixer>(&mixer);
        spine.runtime.app().Lend<engine::Resources>(&resources);
        engine::Scene& scene = spine.runtime.scenes().activeScene();
        scene.CreateRoot("Sounds").AddBehaviour<SoundContainer>(
            std::vector{LoadClip("ui_transition")});
        auto& bgm = scene.CreateRoot("Music").AddBehaviour<BGM>(LoadClip("music_home"),
                                                                LoadClip("music_pack"));
        music = &bgm;
        spine.controller->screenTemplates.push_back(engine::MakeTemplate(
            "PackScreen", [](engine::SceneObject& root) { root.AddBehaviour<PackMusicScreen>(); }));
        sink.EnableCapture(true);
    }
    // Frames with their audio; the RMS of what they mixed.
    double Play(int frames) {
        sink.ClearCapture();
        for (int i = 0; i < frames; ++i) {
            spine.Step();
            sink.Advance(1.0 / 60.0);
        }
        double sum = 0;
        for (float s : sink.captured()) sum += double(s) * s;
        return sink.captured().empty() ? 0 : std::sqrt(sum / sink.captured().size());
    }

    SpineFixture spine;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::AudioMixer mixer;
    engine::NullAudioSink sink;
    engine::Resources resources;
    engine::Handle<BGM> music;
};

TEST_F(ScreenChangeAudioTest, AScreenChangeIsHeardInTheMix) {
    music->SetState(BGM::State::Off);
    Play(90);  // the music fades away; only the change will sound
    const double quiet = Play(10);
    EXPECT_LT(quiet, 1e-4);
    spine.Current()->ChangeScreen(ScreenExit::Next);
    const double whoosh = Play(20);
    EXPECT_GT(whoosh, 0.01) << "the transition clip plays at the change";
}

TEST_F(ScreenChangeAudioTest, MusicCrossfadesWhenAScreenSetsPack) {
    music->SetState(BGM::State::Home);
    Play(120);
    EXPECT_NEAR(music->currentHomeVolume, 1, 1e-4);
    EXPECT_EQ(music->currentPackVolume, 0);
    spine.Current()->SlideTo({"PackScreen", ScreenController::Direction::left}, {});
    Play(24);  // 0.4 s into a crossfade that moves a level by 1 in 0.8 s
    EXPECT_NEAR(music->currentHomeVolume, 0.5f, 0.05f);
    EXPECT_NEAR(music->currentPackVolume, 0.5f, 0.05f);
    const double during = Play(30);
    EXPECT_GT(during, 0.001) << "the music keeps sounding through the fade";
    EXPECT_EQ(music->currentHomeVolume, 0);
    EXPECT_NEAR(music->currentPackVolume, 1, 1e-4);
}

}  // namespace
