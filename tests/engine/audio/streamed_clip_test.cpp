// Streamed clips: decoded while they play, they must sound exactly as the same file decoded
// whole, through loops, seeks, restarts and track changes, and fall silent on damage.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_decoders.h"
#include "engine/audio/voice_table.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::vector<std::uint8_t> TestData(const std::string& name) {
    return ReadFile(std::string(PLAYPACKS_TEST_DATA_DIR) + "/audio/" + name);
}
std::vector<std::uint8_t> Music(const std::string& name) {
    return ReadFile(std::string(PLAYPACKS_CONTENT_DIR) + "/music/" + name + ".ogg");
}

// The same file as a whole clip and as a streamed one.
struct ClipPair {
    ClipPtr whole;
    ClipPtr streamed;
};
ClipPair BothWays(const std::vector<std::uint8_t>& bytes) {
    auto whole = DecodeOgg("whole", bytes);
    auto streamed = OpenOggStream("streamed", bytes);
    EXPECT_TRUE(whole) << whole.error();
    EXPECT_TRUE(streamed) << streamed.error();
    if (!whole || !streamed) return {};
    EXPECT_TRUE((*streamed)->streamed());
    EXPECT_TRUE((*streamed)->samples().empty());
    return {*whole, *streamed};
}

// One step of a script played on a source: mix `frames`, or act on the source first.
struct Step {
    enum class Do { Mix, Stop, Play, Seek, Switch, Pause, UnPause, Volume } what = Do::Mix;
    int frames = 0;      // Mix
    double seconds = 0;  // Seek; the level for Volume
};
Step MixFor(int frames) {
    return {Step::Do::Mix, frames};
}

// Plays `script` on a fresh mixer with `first` looping (Switch changes to `second`), and
// returns every sample mixed.
std::vector<float> Play(const ClipPtr& first, const ClipPtr& second,
                        const std::vector<Step>& script) {
    AudioMixer mixer;
    AudioSource source = mixer.CreateSource();
    source.SetClip(first);
    source.SetLoop(true);
    source.Play();
    std::vector<float> out;
    for (const Step& step : script) {
        switch (step.what) {
            case Step::Do::Mix: {
                const std::size_t at = out.size();
                out.resize(at + 2 * static_cast<std::size_t>(step.frames));
                mixer.Mix(out.data() + at, step.frames);
                break;
            }
            case Step::Do::Stop:
                source.Stop();
                break;
            case Step::Do::Play:
                source.Play();
                break;
            case Step::Do::Seek:
                source.SetTime(step.seconds);
                break;
            case Step::Do::Pause:
                source.Pause();
                break;
            case Step::Do::UnPause:
                source.UnPause();
                break;
            case Step::Do::Volume:
                source.SetVolume(static_cast<float>(step.seconds));
                break;
            case Step::Do::Switch:
                source.SetClip(second);
                source.Play();
                break;
        }
    }
    return out;
}

double Energy(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += double(v) * v;
    return sum;
}

void ExpectSameSamples(const std::vector<float>& whole, const std::vector<float>& streamed) {
    ASSERT_EQ(whole.size(), streamed.size());
    ASSERT_GT(Energy(whole), 1.0);  // a comparison of two silences would prove nothing
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_EQ(whole[i], streamed[i]) << "frame " << i / 2;
}

TEST(StreamedClip, LoopsAndSeeksGiveTheWholeDecodesSamples) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        double seekTo;  // seconds, shortly before the loop point
    };
    const std::vector<Case> cases{
        {"mono, 22 kHz: converted to the mix rate", TestData("tone_mono_22050.ogg"), 0.15},
        {"stereo at the mix rate", TestData("tone_stereo_48000.ogg"), 0.2},
        {"the app's home music, 44.1 kHz", Music("music_home"), -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipPair clips = BothWays(c.bytes);
        ASSERT_TRUE(clips.whole && clips.streamed);
        ASSERT_EQ(clips.whole->frames(), clips.streamed->frames());
        const double seek = c.seekTo >= 0 ? c.seekTo : clips.whole->length() + c.seekTo;
        const auto loopFrames = static_cast<int>(clips.whole->frames());
        // Blocks of odd sizes and one larger than the mixer's, across the loop point twice for
        // the short tones, and from a seek across the loop point for the music.
        const std::vector<Step> script{MixFor(1000),
                                       MixFor(37),
                                       MixFor(5000),
                                       MixFor(std::min(loopFrames * 2, 30000)),
                                       {Step::Do::Seek, 0, seek},
                                       MixFor(4096),
                                       MixFor(24000 + 13),
                                       MixFor(700)};
        ExpectSameSamples(Play(clips.whole, nullptr, script),
                          Play(clips.streamed, nullptr, script));
    }
}

TEST(StreamedClip, StopRestartPauseAndTrackChangesGiveTheWholeDecodesSamples) {
    const ClipPair home = BothWays(Music("music_home"));
    const ClipPair pack = BothWays(Music("music_pack"));
    ASSERT_TRUE(home.streamed && pack.streamed);
    using Do = Step::Do;
    const std::vector<std::vector<Step>> scripts{
        // Stop rewinds; Play on a playing source restarts.
        {MixFor(3000), {Do::Stop}, MixFor(500), {Do::Play}, MixFor(3000), {Do::Play}, MixFor(2000)},
        // Pause holds the place.
        {MixFor(2500), {Do::Pause}, MixFor(800), {Do::UnPause}, MixFor(2500)},
        // A track at level 0 is not decoded meanwhile, and is heard from its place again.
        {MixFor(1500),
         {Do::Volume, 0, 0.0},
         MixFor(30000),
         {Do::Volume, 0, 1.0},
         MixFor(3000),
         {Do::Volume, 0, 0.0},
         MixFor(48000 * 40),
         {Do::Volume, 0, 0.5},
         MixFor(3000)},
        // Switching tracks starts the new one from its beginning, and back again.
        {MixFor(4000), {Do::Switch}, MixFor(4000), {Do::Seek, 0, 10.0}, MixFor(3000)},
    };
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameSamples(Play(home.whole, pack.whole, scripts[i]),
                          Play(home.streamed, pack.streamed, scripts[i]));
    }
}

TEST(StreamedClip, TwoSourcesOnOneClipKeepTheirOwnPlaces) {
    const ClipPair clips = BothWays(TestData("tone_stereo_48000.ogg"));
    ASSERT_TRUE(clips.streamed);
    auto mixTwo = [](const ClipPtr& clip) {
        AudioMixer mixer;
        AudioSource a = mixer.CreateSource(), b = mixer.CreateSource();
        for (AudioSource* s : {&a, &b}) {
            s->SetClip(clip);
            s->SetLoop(true);
            s->SetVolume(0.5f);
        }
        a.Play();
        b.Play();
        b.SetTime(0.1);
        std::vector<float> out(2 * 20000);
        mixer.Mix(out.data(), 20000);
        return out;
    };
    ExpectSameSamples(mixTwo(clips.whole), mixTwo(clips.streamed));
}

TEST(StreamedClip, DamagedFilesAreRefusedWithAWarning) {
    const auto good = TestData("tone_mono_22050.ogg");
    ASSERT_GT(good.size(), 400u);
    std::vector<std::uint8_t> garbage = {'O', 'g', 'g', 'S'};
    garbage.resize(300, 0x5A);
    const std::vector<std::vector<std::uint8_t>> damaged{
        {}, garbage, {good.begin(), good.begin() + 60}, {good.begin(), good.begin() + 200}};
    for (const auto& bytes : damaged) {
        LogCapture log;
        EXPECT_FALSE(StreamClip("broken", bytes)) << bytes.size() << " bytes";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << bytes.size() << " bytes";
    }
}

// A file cut short or garbled after its headers still opens; it plays what there is, where the
// whole decode has it, and silence for the rest, without a fault or a crash.
TEST(StreamedClip, TruncatedOrGarbledFilePlaysWhatThereIs) {
    const auto good = Music("music_pack");
    ASSERT_GT(good.size(), 100000u);
    std::vector<std::uint8_t> garbled = good;
    for (std::size_t i = good.size() / 2; i < good.size() / 2 + 20000; ++i) garbled[i] ^= 0xA5;
    for (const auto& bytes :
         {std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 3), garbled}) {
        auto whole = DecodeOgg("whole", bytes);
        auto streamed = OpenOggStream("streamed", bytes);
        ASSERT_TRUE(whole && streamed);
        AudioMixer mixer;
        AudioSource source = mixer.CreateSource();
        source.SetClip(*streamed);
        source.SetLoop(true);
        source.Play();
        // Past the end and round the loop once.
        const auto frames = static_cast<std::size_t>((*streamed)->frames() + 48000);
        std::vector<float> out(2 * frames);
        for (std::size_t at = 0; at < frames; at += 1024)
            mixer.Mix(out.data() + 2 * at,
                      static_cast<int>(std::min<std::size_t>(1024, frames - at)));
        for (float v : out) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
        // The start sounds as the whole decode does.
        const auto head = (*whole)->samples().subspan(0, 2 * 48000);
        for (std::size_t i = 0; i < head.size(); ++i)
            ASSERT_EQ(out[i], SoftClip(float(head[i]) * AudioClip::kSampleScale)) << i;
        EXPECT_FALSE(source.TakeStreamFault());
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST(StreamedClip, UndecodableStreamIsSilentAndItsFaultToldOnce) {
    auto track = std::make_shared<StreamedTrack>();
    track->bytes.assign(500, 0x33);
    track->channels = 2;
    track->rate = 44100;
    track->sourceFrames = 44100;
    AudioMixer mixer;
    AudioSource source = mixer.CreateSource();
    source.SetClip(std::make_shared<const AudioClip>("bad", std::move(track)));
    source.SetLoop(true);
    source.Play();
    std::vector<float> out(2 * 4000, 1.0f);
    mixer.Mix(out.data(), 4000);
    EXPECT_EQ(Energy(out), 0.0);
    const std::optional<std::string> fault = source.TakeStreamFault();
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, "not an Ogg Vorbis stream");
    EXPECT_FALSE(source.TakeStreamFault());
    EXPECT_NEAR(source.time(), 4000.0 / kMixRate, 1e-9);  // its time runs on, silent
}

// The audio thread mixes streamed voices while the main thread restarts, seeks and changes them.
TEST(StreamedClipThreads, MixingWhileStreamsChangeStaysInRange) {
    const ClipPair home = BothWays(Music("music_home"));
    const ClipPair pack = BothWays(Music("music_pack"));
    ASSERT_TRUE(home.streamed && pack.streamed);
    AudioMixer mixer;
    std::atomic<bool> done{false};
    std::atomic<bool> outOfRange{false};
    std::atomic<int> blocks{0};
    std::thread audio([&] {
        std::vector<float> block(2 * 1024);
        while (!done) {
            mixer.Mix(block.data(), 1024);
            for (float v : block) outOfRange = outOfRange || !(std::fabs(v) <= 1.0f);
            ++blocks;
        }
    });
    AudioSource a = mixer.CreateSource(), b = mixer.CreateSource();
    for (int i = 0; i < 300 || blocks < 50; ++i) {
        a.SetClip(i % 2 ? home.streamed : pack.streamed);
        a.SetLoop(true);
        a.Play();
        b.SetClip(i % 3 ? pack.streamed : home.whole);
        b.Play();
        b.SetTime(0.37 * (i % 7));
        if (i % 5 == 0) a.Stop();
        std::this_thread::yield();
    }
    done = true;
    audio.join();
    EXPECT_FALSE(outOfRange);
    EXPECT_FALSE(a.TakeStreamFault());
}

}  // namespace
}  // namespace engine
