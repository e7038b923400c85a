// WAV decoding from bytes built in the test: sample formats, layouts, rates and bad files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/clip_decoders.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as RIFF files do, and drops bits above the sixteenth: 0xFFFE becomes
// FE FF.
void Put16(Bytes& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Low half first, so 48000 (0xBB80) becomes 80 BB 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
    // One byte at a time: g++ 12 misreads a ranged insert here as an overflow.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The size field holds the body's own length, without the pad byte.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    PutTag(b, tag);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets. A 3-byte body is still recorded as 3 but takes up 4
    // bytes.
    if (body.size() % 2) b.push_back(0);
}

// Builds the 16-byte basic body. Bytes per second and bytes per frame are derived from the other
// fields: 16-bit stereo at 48000 gives 192000 and 4. Odd values are not refused, so the bad-file
// cases can use it too.
Bytes FmtBody(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, channels * bits / 8);
    Put16(f, bits);
    return f;
}

Bytes Riff(const Bytes& chunks) {
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves but counts the four bytes of
    // "WAVE".
    Put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    PutTag(b, "WAVE");
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// With this fixed layout the header is 44 bytes long: the fmt body is at offsets 20 to 35, the
// data size at 40 and the samples from 44. RejectsBrokenFiles cuts and patches files by these
// offsets.
Bytes Wav(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits,
          const Bytes& data) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", FmtBody(format, channels, rate, bits));
    PutChunk(chunks, "data", data);
    return Riff(chunks);
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t u;
        // Copies the float's bit pattern; Put32 then fixes the byte order whatever the host's is.
        std::memcpy(&u, &v, 4);
        Put32(b, u);
    }
    return b;
}

struct FormatCase {
    const char* label;
    Bytes file;
    // Two values per frame even for a mono file, whose sample is expected on both sides.
    std::vector<float> stereo;  // expected interleaved output
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a case in place of
// its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.label;
}

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, DecodesToStereoAtMixRate) {
    const FormatCase& c = GetParam();
    auto clip = DecodeWav("s", c.file);
    ASSERT_TRUE(clip) << clip.error();
    const auto samples = (*clip)->samples();
    // Has to be an ASSERT: the loop below indexes both arrays by the same `i`.
    ASSERT_EQ(samples.size(), c.stereo.size());
    // Held as 16-bit: within half a step of the decoded value.
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR((*clip)->SampleAt(i), c.stereo[i], 0.5f / 32768) << i;
    EXPECT_EQ((*clip)->name(), "s");
}

// 8-bit samples are unsigned around 128, so 0 gives -1 and 255 gives 127/128. Wider ones are
// signed and little-endian: 00 00 C0 in 24 bits is -4194304, over 8388608 that is -0.5. In the 24
// kHz case two frames become four; the last falls at source position 1.5, beyond the final frame,
// and so repeats its 0.5. The labels become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(
        FormatCase{"pcm8_mono",
                   Wav(1, 1, 48000, 8, {0, 128, 255}),
                   {-1, -1, 0, 0, 127 / 128.f, 127 / 128.f}},
        FormatCase{
            "pcm16_mono", Wav(1, 1, 48000, 16, {0x00, 0x80, 0x00, 0x40}), {-1, -1, 0.5f, 0.5f}},
        FormatCase{"pcm16_stereo",
                   Wav(1, 2, 48000, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0, 0}),
                   {0.5f, -0.5f, 32767 / 32768.f, 0}},
        FormatCase{"pcm8_stereo", Wav(1, 2, 48000, 8, {64, 192}), {-0.5f, 0.5f}},
        FormatCase{"pcm24_mono",
                   Wav(1, 1, 48000, 24, {0x00, 0x00, 0xC0, 0x00, 0x00, 0x20}),
                   {-0.5f, -0.5f, 0.25f, 0.25f}},
        FormatCase{"pcm32_mono", Wav(1, 1, 48000, 32, {0, 0, 0, 0x40}), {0.5f, 0.5f}},
        FormatCase{
            "float_stereo", Wav(3, 2, 48000, 32, FloatBytes({0.125f, -0.75f})), {0.125f, -0.75f}},
        // A half frame at the end is dropped rather than read past.
        FormatCase{"partial_frame",
                   Wav(1, 2, 48000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x40}),
                   {0.5f, -0.5f}},
        // 24 kHz doubles to 48 kHz, the new frames interpolated between their neighbours.
        FormatCase{"pcm16_mono_24k",
                   Wav(1, 1, 24000, 16, {0x00, 0x00, 0x00, 0x40}),
                   {0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecoder, SkipsUnknownAndOddSizedChunksAndReadsExtensibleFormat) {
    // 0xFFFE says that the real sample format is in the sub-format field further on, so the
    // decoder has to read past the basic 16 bytes.
    Bytes fmt = FmtBody(0xFFFE, 1, 48000, 16);
    Put16(fmt, 22);                              // extension size
    Put16(fmt, 16);                              // valid bits
    Put32(fmt, 4);                               // channel mask
    Put16(fmt, 1);                               // sub-format: PCM
    fmt.insert(fmt.end(), 14, std::uint8_t{0});  // rest of the GUID
    Bytes chunks;
    // Placed ahead of "fmt " so that a reader that forgot the pad byte would look for the next tag
    // one byte early and miss it.
    PutChunk(chunks, "LIST", {'a', 'b', 'c'});  // odd size: padded to 4
    PutChunk(chunks, "fmt ", fmt);
    PutChunk(chunks, "data", {0x00, 0x40});
    auto clip = DecodeWav("x", Riff(chunks));
    ASSERT_TRUE(clip) << clip.error();
    ASSERT_EQ((*clip)->frames(), 1);
    // Index 1 is the right side of the only frame, so this also shows the mono sample copied
    // across: 0x4000 / 32768 = 0.5.
    EXPECT_FLOAT_EQ((*clip)->SampleAt(1), 0.5f);
}

TEST(WavDecoder, RejectsBrokenFiles) {
    const Bytes good = Wav(1, 1, 48000, 16, {0, 0, 0, 0});
    Bytes noData;
    PutChunk(noData, "fmt ", FmtBody(1, 1, 48000, 16));
    Bytes shortFmt;
    PutChunk(shortFmt, "fmt ", Bytes(8, 0));
    Bytes dataOverrun = good;
    // Offset 40 is the low byte of the data size, after 12 bytes of RIFF header, 24 of fmt chunk
    // and the "data" tag. Only 4 bytes of samples follow.
    dataOverrun[40] = 0xFF;  // data chunk claims 255 bytes

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"riff only", Bytes(good.begin(), good.begin() + 4)},
        {"not wave",
         [&] {
             Bytes b = good;
             // Offset 8 is the first letter of "WAVE"; the rest of the file stays valid, so
             // nothing else can cause the refusal.
             b[8] = 'X';
             return b;
         }()},
        {"cut inside fmt", Bytes(good.begin(), good.begin() + 30)},
        {"fmt too short", Riff(shortFmt)},
        {"no data chunk", Riff(noData)},
        {"data past the end", dataOverrun},
        {"three channels", Wav(1, 3, 48000, 16, {0, 0, 0, 0, 0, 0})},
        {"12-bit", Wav(1, 1, 48000, 12, {0, 0})},
        {"64-bit float", Wav(3, 1, 48000, 64, Bytes(8, 0))},
        {"ADPCM", Wav(2, 1, 48000, 4, {0, 0})},
        {"zero rate", Wav(1, 1, 0, 16, {0, 0})},
        {"garbage", Bytes(64, 0xAB)},
    };
    for (const auto& [label, bytes] : cases) {
        auto clip = DecodeWav("bad", bytes);
        EXPECT_FALSE(clip) << label;
        // A refusal must also carry a reason, since callers print error().
        EXPECT_FALSE(clip.error().empty()) << label;
    }
}

TEST(DecodeClip, ChoosesWavByMagicAndWarnsOnUnknownData) {
    LogCapture log;
    EXPECT_TRUE(DecodeClip("ok", Wav(1, 1, 48000, 16, {0, 0})));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(DecodeClip("junk", Bytes{'A', 'B', 'C', 'D', 'E'}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"junk\""));
}

}  // namespace
}  // namespace engine
