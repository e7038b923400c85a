// Ogg Vorbis decoding of small tones made with sox and kept under tests/data/audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/clip_decoders.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::uint8_t> ReadData(const std::string& name) {
    std::ifstream in(std::string(PLAYPACKS_TEST_DATA_DIR) + "/audio/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts sign changes of one channel: twice the frequency per second for a pure tone.
int ZeroCrossings(std::span<const std::int16_t> stereo, int channel) {
    int n = 0;
    for (std::size_t i = 2 + channel; i < stereo.size(); i += 2)
        n += (stereo[i - 2] < 0) != (stereo[i] < 0);
    return n;
}

float Peak(std::span<const std::int16_t> s) {
    float p = 0;
    for (std::int16_t v : s) p = std::max(p, std::fabs(float(v) * AudioClip::kSampleScale));
    return p;
}

TEST(OggDecoder, MonoToneIsResampledToStereoAtMixRate) {
    const auto bytes = ReadData("tone_mono_22050.ogg");
    ASSERT_FALSE(bytes.empty());
    auto clip = DecodeClip("tone", bytes);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_NEAR((*clip)->length(), 0.2, 2.0 / kMixRate);
    const auto s = (*clip)->samples();
    for (std::size_t i = 0; i < s.size(); i += 2) ASSERT_EQ(s[i], s[i + 1]) << i;
    EXPECT_NEAR(ZeroCrossings(s, 0), 2 * 440 * 0.2, 4);  // pitch kept through resampling
    EXPECT_NEAR(Peak(s), 0.5f, 0.05f);
}

TEST(OggDecoder, StereoToneKeepsItsTwoChannels) {
    auto clip = DecodeOgg("two", ReadData("tone_stereo_48000.ogg"));
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->frames(), 12000);
    EXPECT_NEAR(ZeroCrossings((*clip)->samples(), 0), 2 * 440 * 0.25, 4);
    EXPECT_NEAR(ZeroCrossings((*clip)->samples(), 1), 2 * 880 * 0.25, 4);
}

// Long sounds are made from 16-bit samples (no float copy); they sound as the float path's do,
// within one step of rounding, whatever the channels and rate.
TEST(MakeClip, SixteenBitSamplesGiveTheFloatPathsClip) {
    struct Case {
        int channels, rate;
    };
    for (const Case c : {Case{1, 22050}, Case{2, 44100}, Case{2, kMixRate}, Case{1, kMixRate}}) {
        std::vector<float> wave;
        for (int i = 0; i < 3000 * c.channels; ++i)
            wave.push_back(0.8f * std::sin(float(i) * 0.01f + float(i % c.channels)));
        std::vector<std::int16_t> wave16;
        for (float v : wave) wave16.push_back(ToSample16(v));
        const ClipPtr a = MakeClip("float", wave, c.channels, c.rate);
        const ClipPtr b = MakeClip("short", wave16, c.channels, c.rate);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->frames(), b->frames()) << c.channels << " " << c.rate;
        for (std::size_t i = 0; i < a->samples().size(); ++i)
            ASSERT_NEAR(a->samples()[i], b->samples()[i], 1)
                << c.channels << " " << c.rate << " #" << i;
    }
    EXPECT_EQ(MakeClip("bad", std::vector<std::int16_t>(8), 3, kMixRate), nullptr);
}

// Samples round half away from zero, as std::lround does, and clip to the 16-bit range: the
// whole decode and the streamed one both convert this way, so they must agree to the bit.
TEST(SampleRounding, MatchesLroundAtTiesEdgesAndBeyondTheRange) {
    const float step = AudioClip::kSampleScale;
    const std::vector<float> values{0.0f,
                                    -0.0f,
                                    0.5f * step,
                                    -0.5f * step,
                                    1.5f * step,
                                    -1.5f * step,
                                    0.49999997f * step,
                                    -2.5f * step,
                                    1.0f,
                                    -1.0f,
                                    32767.5f * step,
                                    -32768.5f * step,
                                    1.25f,
                                    -7.0f,
                                    0.3f};
    for (float v : values) {
        const float clipped = std::clamp(v, -1.0f, 32767.0f / 32768.0f) * 32768.0f;
        EXPECT_EQ(ToSample16(v), static_cast<std::int16_t>(std::lround(clipped))) << v;
    }
    // Interpolation between two samples rounds the same way, ties included.
    struct Case {
        std::int16_t a, b;
        float weight;
    };
    for (const Case c : {Case{0, 1, 0.5f}, Case{0, -1, 0.5f}, Case{-3, -2, 0.5f},
                         Case{32767, -32768, 0.25f}, Case{100, 200, 0.333f}, Case{5, 5, 0.9f}}) {
        const float exact = float(c.a) + (float(c.b) - float(c.a)) * c.weight;
        EXPECT_EQ(Interpolate16(c.a, c.b, c.weight), static_cast<std::int16_t>(std::lround(exact)))
            << c.a << " " << c.b << " " << c.weight;
    }
}

TEST(OggDecoder, RejectsTruncatedAndGarbageStreams) {
    const auto good = ReadData("tone_mono_22050.ogg");
    ASSERT_GT(good.size(), 200u);
    std::vector<std::uint8_t> garbage = {'O', 'g', 'g', 'S'};
    garbage.resize(300, 0x5A);
    LogCapture log;
    for (const auto& bytes :
         {std::vector<std::uint8_t>(good.begin(), good.begin() + 60), garbage}) {
        auto clip = DecodeClip("broken", bytes);
        EXPECT_FALSE(clip);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// The content is Ogg Vorbis only: anything else, a WAVE file too, is refused by name.
TEST(DecodeClip, RefusesAnythingButOggAndNamesTheClip) {
    const std::vector<std::uint8_t> wave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const std::vector<std::uint8_t> junk = {'A', 'B', 'C', 'D', 'E'};
    LogCapture log;
    EXPECT_FALSE(DecodeClip("wave", wave));
    EXPECT_FALSE(DecodeClip("junk", junk));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"wave\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"junk\""));
    EXPECT_TRUE(DecodeClip("tone", ReadData("tone_mono_22050.ogg")));
}

}  // namespace
}  // namespace engine
