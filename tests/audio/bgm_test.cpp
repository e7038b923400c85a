// The music player's crossfade, music factor and saved setting, stepped at 60 frames a second.
#include "audio/bgm.h"

#include <gtest/gtest.h>

#include "audio/app_clips.h"
#include "audio_fixture.h"

namespace {

// Levels build up from many small float steps, 24 of about 1/48 for half a fade, so a midpoint is
// compared with some room for rounding.
constexpr float kTolerance = 1e-4f;

class BgmTest : public AudioFixture, public ::testing::Test {
  protected:
    // Each track is a constant tone, so one mixed sample tells which track is heard and how
    // loudly. The tones are made in memory, which keeps these tests independent of the packaged
    // music.
    BGM& MakePlayer(float homeValue = 0.2f, float packValue = 0.1f) {
        return Make("BGM").AddBehaviour<BGM>(Tone("music_home", 3.0, homeValue),
                                             Tone("music_pack", 3.0, packValue));
    }
    // Source volumes always equal factor × level.
    static void ExpectSourcesFollowLevels(const BGM& bgm) {
        EXPECT_FLOAT_EQ(bgm.homeSource.volume(), bgm.currentVolumeMult * bgm.currentHomeVolume);
        EXPECT_FLOAT_EQ(bgm.packSource.volume(), bgm.currentVolumeMult * bgm.currentPackVolume);
    }
};

TEST_F(BgmTest, StartsInHomeWithBothTracksRunning) {
    BGM& bgm = MakePlayer();
    EXPECT_TRUE(BGM::Of(runtime) == &bgm);
    EXPECT_TRUE(bgm.homeSource.isPlaying());
    EXPECT_TRUE(bgm.packSource.isPlaying());
    EXPECT_TRUE(bgm.homeSource.loop());
    EXPECT_FLOAT_EQ(bgm.targetHome, 1.0f);
    EXPECT_FLOAT_EQ(bgm.targetPack, 0.0f);
    // 24 frames are 0.4 s, half of the 0.8 s in which a level moves by 1, so home has risen from 0
    // to 0.5.
    Step(24);
    EXPECT_NEAR(bgm.currentHomeVolume, 0.5f, kTolerance);
    ExpectSourcesFollowLevels(bgm);
    // 49 frames in all, one more than the 48 of a full fade, so rounding in the summed frame times
    // cannot leave the level just short of 1.
    Step(25);
    EXPECT_FLOAT_EQ(bgm.currentHomeVolume, 1.0f);
    EXPECT_FLOAT_EQ(bgm.currentPackVolume, 0.0f);
    ExpectSourcesFollowLevels(bgm);
}

TEST_F(BgmTest, ChangingTrackCrossfadesBothOverTransitionTime) {
    BGM& bgm = MakePlayer();
    // Lets home settle at 1 first; otherwise the crossfade would start from a level that is still
    // rising.
    Step(60);
    bgm.SetState(BGM::State::Pack);
    Step(24);  // 0.4 s: half way
    EXPECT_NEAR(bgm.currentHomeVolume, 0.5f, kTolerance);
    EXPECT_NEAR(bgm.currentPackVolume, 0.5f, kTolerance);
    // 46 of 48 frames: home is at about 0.04 and pack at about 0.96, so neither may have arrived
    // yet.
    Step(22);  // not yet at 0.8 s
    EXPECT_GT(bgm.currentHomeVolume, 0.0f);
    EXPECT_LT(bgm.currentPackVolume, 1.0f);
    // A fade shows nothing on screen: it asks for its frames itself, and only while it runs.
    EXPECT_EQ(runtime.NextDueIn(), 0);
    Step(3);
    EXPECT_FLOAT_EQ(bgm.currentHomeVolume, 0.0f);
    EXPECT_FLOAT_EQ(bgm.currentPackVolume, 1.0f);
    EXPECT_TRUE(bgm.homeSource.isPlaying());  // silent but running
    ExpectSourcesFollowLevels(bgm);
    // One more frame after the fade has settled: from here the player asks for no frames, and the
    // runtime has nothing due.
    Step(1);
    EXPECT_EQ(runtime.NextDueIn(), engine::Runtime::kNothingDue);
}

TEST_F(BgmTest, TurningBackMidwayResumesFromTheCurrentLevel) {
    BGM& bgm = MakePlayer();
    Step(60);
    bgm.SetState(BGM::State::Pack);
    Step(24);
    bgm.SetState(BGM::State::Home);
    // Home was at 0.5 when the state turned back. A single frame lifts it to about 0.52, which
    // shows that the fade goes on from the current level and does not restart from 0 or 1.
    Step(1);
    EXPECT_GT(bgm.currentHomeVolume, 0.5f);
    // 23 frames after the turn home is at about 0.5 + 23/48 = 0.98, still short of its target; two
    // more frames take it there.
    Step(22);
    EXPECT_LT(bgm.currentHomeVolume, 1.0f);
    Step(2);  // another 0.4 s in all
    EXPECT_FLOAT_EQ(bgm.currentHomeVolume, 1.0f);
    EXPECT_FLOAT_EQ(bgm.currentPackVolume, 0.0f);
}

TEST_F(BgmTest, FadeDurationsByStateAndVolume) {
    struct Case {
        BGM::State to;
        float volume;
        int framesToSettle;  // frames until both levels have reached their targets
    };
    // The rate of a fade is fixed, not its duration: a level of 1 needs 48 frames to reach 0, but
    // a level of 0.5 has half the way to go and needs 24.
    const Case cases[] = {
        {BGM::State::Pack, 1.0f, 48}, {BGM::State::Off, 1.0f, 48}, {BGM::State::Pack, 0.5f, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.to));
        SCOPED_TRACE(c.volume);
        BGM& bgm = MakePlayer();
        bgm.volume = c.volume;
        bgm.SetState(BGM::State::Home);
        Step(60);
        // Pack rises to the player's volume rather than to 1, and Off leaves both tracks at 0.
        const float pack = c.to == BGM::State::Pack ? c.volume : 0.0f;
        bgm.SetState(c.to);
        // Two frames early home must still be above 0; at volume 0.5 it is 0.5 - 22/48, about
        // 0.04. The three frames after that end one past the expected count.
        Step(c.framesToSettle - 2);
        EXPECT_GT(bgm.currentHomeVolume, 0.0f);
        Step(3);
        EXPECT_FLOAT_EQ(bgm.currentHomeVolume, 0.0f);
        EXPECT_FLOAT_EQ(bgm.currentPackVolume, pack);
        // Each case makes its own player, so this one is removed before the next is created.
        engine::DestroyNow(bgm.object());
    }
}

TEST_F(BgmTest, SavedMusicOffStartsSilentAndTheToggleFadesItInOverHalfASecond) {
    // The setting has to be stored before the player is made, because the player takes its music
    // factor from it when it is created.
    AppPrefs::Of(runtime).SetFloat("musicVolume", 0);
    BGM& bgm = MakePlayer();
    EXPECT_FLOAT_EQ(bgm.volumeMult, 0.0f);
    EXPECT_FLOAT_EQ(bgm.currentVolumeMult, 0.0f);
    // The home level may rise as usual in this second, but each source plays at factor × level,
    // and the factor is 0. Both tracks keep running unheard.
    Step(60);
    EXPECT_TRUE(bgm.homeSource.isPlaying());
    EXPECT_TRUE(bgm.packSource.isPlaying());
    EXPECT_FLOAT_EQ(bgm.homeSource.volume(), 0.0f);
    EXPECT_FLOAT_EQ(bgm.packSource.volume(), 0.0f);
    // The capture has not been cleared since the fixture was built, so this covers every sample
    // from the first frame on.
    EXPECT_EQ(Peak(), 0.0f);

    bgm.SetVolumeMult(1);
    // The factor moves by 1 in 0.5 s, that is 30 frames, so 15 frames bring it to 0.5. The 16
    // frames below end one past the full fade.
    Step(15);
    EXPECT_NEAR(bgm.currentVolumeMult, 0.5f, kTolerance);
    ExpectSourcesFollowLevels(bgm);
    Step(16);
    EXPECT_FLOAT_EQ(bgm.currentVolumeMult, 1.0f);
    EXPECT_FLOAT_EQ(bgm.homeSource.volume(), 1.0f);
}

TEST_F(BgmTest, MixCarriesTheTrackThatIsOn) {
    // Levels a 16-bit clip holds exactly.
    BGM& bgm = MakePlayer(0.25f, 0.125f);
    Step(60);
    // Drops everything mixed during the fade, so the sample read below comes from a single frame
    // at settled levels.
    sink.ClearCapture();
    Step();
    EXPECT_FLOAT_EQ(sink.captured().back(), 0.25f);  // home alone, at full level
    bgm.SetState(BGM::State::Pack);
    Step(60);
    sink.ClearCapture();
    Step();
    EXPECT_FLOAT_EQ(sink.captured().back(), 0.125f);  // pack alone
}

TEST_F(BgmTest, StopWhenAtZeroStopsTheSilentTrackAndRestartsItFromTheStart) {
    BGM& bgm = MakePlayer();
    bgm.stopWhenAtZero = true;
    Step();
    // Pack starts with both level and target at 0, so the first step already stops it, without
    // waiting for a fade.
    EXPECT_FALSE(bgm.packSource.isPlaying());  // its level is 0 at once
    Step(60);
    bgm.SetState(BGM::State::Pack);
    // SetState itself restarts the track, before any frame has run. A time of 0 shows that it
    // begins anew instead of resuming where it was stopped.
    EXPECT_TRUE(bgm.packSource.isPlaying());
    EXPECT_NEAR(bgm.packSource.time(), 0.0, 1e-9);
    Step(49);
    EXPECT_FALSE(bgm.homeSource.isPlaying());
    EXPECT_FLOAT_EQ(bgm.currentPackVolume, 1.0f);
}

TEST_F(BgmTest, TrackWithoutClipIsNotStartedNorMoved) {
    // Home has no clip. Its level must stay at 0 even though the state asks for it, while pack
    // still runs, silent at level 0.
    BGM& bgm = Make("BGM").AddBehaviour<BGM>(nullptr, Tone("music_pack", 3.0));
    bgm.SetState(BGM::State::Home);
    Step(60);
    EXPECT_FALSE(bgm.homeSource.isPlaying());
    EXPECT_FLOAT_EQ(bgm.currentHomeVolume, 0.0f);
    EXPECT_TRUE(bgm.packSource.isPlaying());
}

// In the browser the pack's music arrives after Home: it is read when a game first asks for it.
TEST_F(BgmTest, ALatePackTrackIsReadWhenThePackMusicIsFirstAsked) {
    BGM& bgm = Make("BGM").AddBehaviour<BGM>(Tone("music_home", 3.0));
    bgm.latePackTrack = "music_pack";
    Step(10);
    EXPECT_FALSE(bgm.packBgm);
    // The track is read within this call: the clip is there before the next frame. Once it is
    // found the late name is emptied, so it is not read again.
    bgm.SetState(BGM::State::Pack);
    ASSERT_TRUE(bgm.packBgm);
    EXPECT_EQ(bgm.packBgm->name(), "music_pack");
    EXPECT_TRUE(bgm.latePackTrack.empty());
    Step(60);
    EXPECT_TRUE(bgm.packSource.isPlaying());
    EXPECT_GT(bgm.currentPackVolume, 0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(BgmTest, ALatePackTrackThatIsStillMissingIsTriedAgainNextTime) {
    BGM& bgm = Make("BGM").AddBehaviour<BGM>(Tone("music_home", 3.0));
    bgm.latePackTrack = "no_such_music";
    bgm.SetState(BGM::State::Pack);
    EXPECT_FALSE(bgm.packBgm);
    // A failed read keeps the name, so a later request for the pack music can try again.
    EXPECT_EQ(bgm.latePackTrack, "no_such_music");
    Step(30);
    EXPECT_FALSE(bgm.packSource.isPlaying());
}

TEST_F(BgmTest, AppTracksLoadAndLoopAudibly) {
    BGM& bgm = Make("BGM").AddBehaviour<BGM>(LoadClip("music_home"), LoadClip("music_pack"));
    ASSERT_TRUE(bgm.homeBgm && bgm.packBgm);
    for (const auto& clip : {bgm.homeBgm, bgm.packBgm}) {
        // Bounds in seconds on the packaged music: each track lasts at least half a minute and
        // about one minute at most.
        EXPECT_GE(clip->length(), 30.0);
        EXPECT_LE(clip->length(), 60.5);
    }
    Step(60);
    EXPECT_GT(Peak(), 0.01f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Music whose data cannot be decoded is silent, the other track plays on, and the reason is
// logged once, naming the track.
TEST_F(BgmTest, UndecodableMusicIsSilentAndSaidOnce) {
    auto track = std::make_shared<engine::StreamedTrack>();
    // An Ogg stream begins with the letters OggS, so 400 equal bytes cannot be decoded. The other
    // fields still describe an ordinary stereo track of 48000 / 48000 = 1 s.
    track->bytes.assign(400, 0x21);
    track->channels = 2;
    track->rate = 48000;
    track->sourceFrames = 48000;
    BGM& bgm = Make("BGM").AddBehaviour<BGM>(
        std::make_shared<const engine::AudioClip>("music_home", std::move(track)),
        Tone("music_pack", 3.0, 0.125f));
    bgm.SetState(BGM::State::Pack);
    // Two seconds are twice the length the track claims and well past the crossfade, so a warning
    // repeated on each frame or loop would show up in the count.
    Step(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Music \"music_home\" falls silent: not an Ogg Vorbis stream."));
    sink.ClearCapture();
    Step(10);
    EXPECT_NEAR(Peak(), 0.125f, 1e-3f);  // the pack track alone
}

}  // namespace
