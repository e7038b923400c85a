// Playback behaviour of sources, read back from the headless sink's captured output.
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/null_audio_sink.h"
#include "engine/audio/voice_table.h"
#include "synth_clips.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::IndexClip;
using testing::IndexValue;

// Clip and source times are in seconds while the tests count frames, so multiplying a frame count
// by this gives the time to pass or expect.
constexpr double kFrame = 1.0 / kMixRate;

// Gives each test a fresh mixer with a sink that pulls frames from it and keeps them. The capture
// grows across Run calls, so the frame numbers given to Left and Right count from the start of the
// test, or from the last ClearCapture, and not from the latest Run.
class MixerTest : public ::testing::Test {
  protected:
    // Capture is off by default; without this captured() stays empty and Left and Right would read
    // past its end.
    MixerTest() { sink.EnableCapture(true); }

    // Mixes exactly `frames` frames.
    void Run(std::int64_t frames) { sink.Advance(static_cast<double>(frames) * kFrame); }
    std::int64_t CapturedFrames() const {
        return static_cast<std::int64_t>(sink.captured().size() / 2);
    }
    // The capture is interleaved, left sample first: frame 9 sits at indices 18 and 19. The index
    // is not checked, so `frame` must be below CapturedFrames().
    float Left(std::int64_t frame) const {
        return sink.captured()[static_cast<std::size_t>(2 * frame)];
    }
    float Right(std::int64_t frame) const {
        return sink.captured()[static_cast<std::size_t>(2 * frame + 1)];
    }
    // The clip goes in before Play because a source without one does not start. The caller must
    // keep the returned handle: it owns the voice, and dropping it frees the voice and ends the
    // sound.
    AudioSource Playing(ClipPtr clip, float volume = 1.0f, bool loop = false) {
        AudioSource s = mixer.CreateSource();
        s.SetClip(std::move(clip));
        s.SetVolume(volume);
        s.SetLoop(loop);
        s.Play();
        return s;
    }

    // Declared before the sink, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    AudioMixer mixer;
    NullAudioSink sink{mixer};
};

TEST_F(MixerTest, ClipPlaysScaledByItsVolume) {
    for (float volume : {1.0f, 0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(volume);
        // Restarts the frame count for each volume. The previous source is already gone, since its
        // handle died at the end of the last pass, so it adds nothing to this one.
        sink.ClearCapture();
        AudioSource s = Playing(ConstantClip(0.625f, 1000), volume);  // exact in 16 bits
        Run(500);
        ASSERT_EQ(CapturedFrames(), 500);
        for (float v : sink.captured()) ASSERT_FLOAT_EQ(v, 0.625f * volume);
    }
}

TEST_F(MixerTest, VolumeIsClampedToUnitRange) {
    AudioSource s = mixer.CreateSource();
    // NaN compares false with both bounds, so a plain clamp would hand it back unchanged; the
    // expected 0 needs a case of its own.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0.0f}, {0.3f, 0.3f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (auto [in, expected] : cases) {
        s.SetVolume(in);
        EXPECT_FLOAT_EQ(s.volume(), expected) << in;
    }
}

TEST_F(MixerTest, PauseSilencesAndHoldsTimeThenUnPauseContinues) {
    AudioSource s = Playing(IndexClip(2000));
    Run(480);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    Run(300);
    EXPECT_DOUBLE_EQ(s.time(), 480 * kFrame);
    // The sink goes on capturing during the pause, so the 300 silent frames fill positions 480 to
    // 779 and the clip's frame 480 is next heard at position 780.
    for (std::int64_t f = 480; f < 780; ++f) ASSERT_EQ(Left(f), 0.0f) << f;

    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    Run(100);
    for (std::int64_t f = 0; f < 100; ++f) ASSERT_FLOAT_EQ(Left(780 + f), IndexValue(480 + f)) << f;
    EXPECT_DOUBLE_EQ(s.time(), 580 * kFrame);
}

TEST_F(MixerTest, LoopWrapsSampleAccuratelyAndKeepsPlaying) {
    AudioSource s = Playing(IndexClip(100), 1.0f, true);
    // 350 frames are three whole passes of the 100-frame clip and 50 frames of a fourth, hence the
    // final time of 50 frames.
    Run(350);
    for (std::int64_t f = 0; f < 350; ++f) {
        ASSERT_FLOAT_EQ(Left(f), IndexValue(f % 100)) << f;
        ASSERT_FLOAT_EQ(Right(f), -IndexValue(f % 100)) << f;
    }
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 50 * kFrame);
}

TEST_F(MixerTest, OneShotStopsAtItsEndWithTimeBackAtZero) {
    AudioSource s = Playing(IndexClip(100));
    Run(150);
    for (std::int64_t f = 0; f < 100; ++f) ASSERT_FLOAT_EQ(Left(f), IndexValue(f));
    for (std::int64_t f = 100; f < 150; ++f) ASSERT_EQ(Left(f), 0.0f) << f;
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(s.time(), 0.0);
}

// The clip runs out exactly with the mixed block, so the stop has to come in that same mix and not
// in a later one that finds nothing left to play.
TEST_F(MixerTest, OneShotEndingOnTheLastMixedFrameIsAlreadyStopped) {
    AudioSource s = Playing(ConstantClip(0.1f, 800));
    Run(800);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
}

TEST_F(MixerTest, SetTimeSeeksAndIsClampedToTheClip) {
    AudioSource s = mixer.CreateSource();
    s.SetClip(IndexClip(1000));
    // A seek on a source that is not playing is kept by the Play that follows; only Play on a
    // source already playing goes back to zero.
    s.SetTime(250 * kFrame);
    s.Play();
    Run(10);
    EXPECT_FLOAT_EQ(Left(0), IndexValue(250));
    EXPECT_FLOAT_EQ(Left(9), IndexValue(259));

    s.SetTime(900 * kFrame);  // seeking while playing
    Run(1);
    EXPECT_FLOAT_EQ(Left(10), IndexValue(900));

    s.SetTime(-3.0);
    EXPECT_EQ(s.time(), 0.0);
    // The end itself is a valid position. No Run follows, so the source does not get to finish and
    // rewind before its time is read.
    s.SetTime(99.0);
    EXPECT_DOUBLE_EQ(s.time(), s.clip()->length());
}

TEST_F(MixerTest, PlayRestartsWhenPlayingAndStartsFromZeroAfterStop) {
    AudioSource s = Playing(IndexClip(1000));
    Run(100);
    s.Play();
    Run(1);
    EXPECT_FLOAT_EQ(Left(100), IndexValue(0));

    // Brings the capture to 100 + 1 + 49 = 150 frames, so the first frame after the restart is at
    // index 150.
    Run(49);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
    s.Play();
    Run(1);
    EXPECT_FLOAT_EQ(Left(150), IndexValue(0));
}

TEST_F(MixerTest, SourceWithoutClipDoesNotPlayAndChangingClipStopsAndRewinds) {
    AudioSource empty = mixer.CreateSource();
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());

    AudioSource s = Playing(IndexClip(1000));
    Run(100);
    s.SetClip(nullptr);
    EXPECT_EQ(s.clip(), nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
}

TEST_F(MixerTest, TwoSourcesSum) {
    AudioSource a = Playing(ConstantClip(0.5f, 1000), 0.5f);
    AudioSource b = Playing(ConstantClip(0.25f, 1000), 1.0f);
    Run(200);
    // 0.5 * 0.5 + 0.25 * 1.0 = 0.5, below the 0.8 where SoftClip starts to bend, so the plain sum
    // comes out.
    for (float v : sink.captured()) ASSERT_FLOAT_EQ(v, 0.5f);
}

TEST_F(MixerTest, ListenerVolumeScalesAllAndPauseFreezesTime) {
    AudioSource s = Playing(ConstantClip(0.75f, 10000));
    AudioListener listener = mixer.listener();
    listener.SetVolume(0.5f);
    Run(100);
    for (float v : sink.captured()) ASSERT_FLOAT_EQ(v, 0.375f);

    listener.SetPaused(true);
    Run(100);
    for (std::int64_t f = 100; f < 200; ++f) ASSERT_EQ(Left(f), 0.0f);
    // Unlike the source's own Pause, a paused listener leaves isPlaying true; just the output and
    // the time stand still.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 100 * kFrame);
    listener.SetPaused(false);
    Run(1);
    EXPECT_FLOAT_EQ(Left(200), 0.375f);
}

TEST_F(MixerTest, LoudSumsAreSoftClippedIntoUnitRange) {
    AudioSource a = Playing(ConstantClip(0.9f, 1000));
    AudioSource b = Playing(ConstantClip(0.9f, 1000));
    Run(10);
    // The plain sum is 1.8. A hard clamp would give exactly 1.0 and fail the second check.
    EXPECT_GT(Left(0), 0.8f);
    EXPECT_LT(Left(0), 1.0f);
}

// The mixing thread tells a sleeping frame loop when a sound has ended, and only then.
TEST(VoiceTableWake, ComesOnceWhenAOneShotEndsAndNeverForALoop) {
    struct Case {
        const char* name;
        bool loop;
        int wakes;
    };
    for (const Case c : {Case{"one-shot", false, 1}, Case{"looping", true, 0}}) {
        AudioMixer mixer;
        int wakes = 0;
        mixer.table()->SetWake([&] { ++wakes; });
        AudioSource source = mixer.CreateSource();
        source.SetClip(ConstantClip(0.5f, 1000));
        source.SetLoop(c.loop);
        source.Play();
        std::vector<float> out(2 * 512);
        // Six blocks make 3072 frames. The 1000-frame one-shot ends in the second block, so the
        // four later ones show that the wake is not repeated.
        for (int i = 0; i < 6; ++i) mixer.Mix(out.data(), 512);  // past the end, 3 times round
        EXPECT_EQ(wakes, c.wakes) << c.name;
        EXPECT_EQ(source.isPlaying(), c.loop) << c.name;
    }
}

TEST(SoftClip, PassesQuietSamplesAndBendsLoudOnesMonotonically) {
    for (float x : {0.0f, 0.3f, -0.8f, 0.8f}) EXPECT_EQ(SoftClip(x), x);
    // Starting from 0.8, the last value passed unchanged, also checks that the curve does not dip
    // where the bend begins.
    float previous = SoftClip(0.8f);
    for (float x = 0.85f; x < 1.6f; x += 0.1f) {
        const float y = SoftClip(x);
        EXPECT_GT(y, previous) << x;
        EXPECT_EQ(SoftClip(-x), -y);
        previous = y;
    }
    for (float x : {2.0f, 10.0f, 1e6f}) EXPECT_LE(SoftClip(x), 1.0f) << x;
}

TEST(NullAudioSink, FrameTimesAddUpExactly) {
    AudioMixer mixer;
    NullAudioSink sink(mixer);
    AudioSource s = mixer.CreateSource();
    // Ten seconds outlast the two or so mixed here; a clip that ended would rewind and spoil the
    // time check.
    s.SetClip(ConstantClip(0.1f, 10 * kMixRate));
    s.Play();
    for (int i = 0; i < 60; ++i) sink.Advance(1.0 / 60.0);
    EXPECT_EQ(sink.framesMixed(), kMixRate);
    EXPECT_EQ(s.time(), 1.0);
    // A step is 48000 / 7, about 6857.14 frames, so the fraction must carry over between calls.
    // Rounding the short total down would lose the last frame.
    for (int i = 0; i < 7; ++i) sink.Advance(1.0 / 7.0);  // this sum falls just short of 1
    EXPECT_EQ(sink.framesMixed(), 2 * kMixRate);
    sink.Advance(0.5 * kFrame);  // half a frame waits for the other half
    EXPECT_EQ(sink.framesMixed(), 2 * kMixRate);
    sink.Advance(0.5 * kFrame);
    EXPECT_EQ(sink.framesMixed(), 2 * kMixRate + 1);
    EXPECT_TRUE(sink.captured().empty());  // capture is off by default
}

TEST(AudioSourceHandle, OwnsItsVoiceAndMovesIt) {
    AudioMixer mixer;
    {
        AudioSource a = mixer.CreateSource();
        AudioSource b = mixer.CreateSource();
        EXPECT_EQ(mixer.activeSources(), 2);
        a.SetVolume(0.25f);
        // The voice changes hands without being copied: `a` becomes invalid and the volume set
        // through it is read back from `moved`.
        AudioSource moved = std::move(a);
        EXPECT_FALSE(a.valid());
        EXPECT_FLOAT_EQ(moved.volume(), 0.25f);
        b = std::move(moved);  // b's old voice is freed
        EXPECT_EQ(mixer.activeSources(), 1);
        EXPECT_FLOAT_EQ(b.volume(), 0.25f);
    }
    EXPECT_EQ(mixer.activeSources(), 0);
}

TEST(AudioSourceHandle, EmptyHandleIsInert) {
    AudioSource none;
    none.SetClip(ConstantClip(1.0f, 10));
    none.Play();
    EXPECT_FALSE(none.isPlaying());
    EXPECT_EQ(none.clip(), nullptr);
    EXPECT_EQ(none.time(), 0.0);
}

TEST(AudioSourceHandle, MayOutliveTheMixer) {
    AudioSource s;
    {
        AudioMixer mixer;
        s = mixer.CreateSource();
    }
    // The mixer is gone by now, so the handle must reach its voice through something that outlives
    // the mixer.
    s.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s.volume(), 0.5f);
}

// An audio thread mixes while the main thread edits; run under a thread sanitizer to see races.
TEST(AudioMixerThreads, MixingWhileSourcesChangeKeepsOutputInRange) {
    AudioMixer mixer;
    std::atomic<bool> done{false};
    std::atomic<bool> outOfRange{false};
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        while (!done) {
            mixer.Mix(block.data(), 256);
            for (float v : block) outOfRange = outOfRange || v < -1.0f || v > 1.0f;
        }
    });
    // 300 frames are a little more than one 256-frame block, so loops wrap and one-shots end
    // inside a block.
    const ClipPtr clip = ConstantClip(0.7f, 300);
    for (int i = 0; i < 2000; ++i) {
        // The handle dies at the end of each pass, often with its voice still playing, so voices
        // are also freed while the other thread mixes.
        AudioSource s = mixer.CreateSource();
        s.SetClip(clip);
        s.SetLoop(i % 2 == 0);
        s.SetVolume(static_cast<float>(i % 10) / 9.0f);
        s.Play();
        // Seeks to 0 to 4 ms, at most frame 192, which stays inside the clip.
        s.SetTime(0.001 * (i % 5));
        if (i % 3 == 0) s.Pause();
    }
    // Must come before the join, which would otherwise wait for ever on the mixing loop.
    done = true;
    audio.join();
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(mixer.activeSources(), 0);
}

}  // namespace
}  // namespace engine
