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

}  // namespace
}  // namespace engine
