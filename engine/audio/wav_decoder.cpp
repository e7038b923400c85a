/*
 * Decodes a WAV file held in memory into a clip. DecodeWav() walks the chunks, has ParseFormat()
 * validate the format, then turns each sample into a float with ReadSample() and passes the
 * interleaved result to MakeClip(). ReadSample() and the frame size division rely on ParseFormat()
 * having rejected other channel counts and bit depths. Bad input comes back as a failed Result
 * with a reason.
 */
#include <cstring>
#include <optional>
#include <vector>

#include "engine/audio/clip_decoders.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian, and unchecked: the caller must know that four bytes exist at this offset. The top
// byte is widened to unsigned first, as shifting it by 24 in an int could reach the sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct WavFormat {
    std::uint16_t format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

Result<WavFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) return Result<WavFormat>::Fail("fmt chunk too short");
    WavFormat f{ReadU16(chunk, 0), ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)),
                ReadU16(chunk, 14)};
    if (f.format == kFormatExtensible) {
        // The real format code opens the sub-format GUID.
        if (chunk.size() < 26) return Result<WavFormat>::Fail("extensible fmt chunk too short");
        f.format = ReadU16(chunk, 24);
    }
    if (f.channels != 1 && f.channels != 2)
        return Result<WavFormat>::Fail("unsupported channel count " + std::to_string(f.channels));
    // A stored rate of 2^31 or more turns negative in the cast to int and is refused here too.
    if (f.rate <= 0 || f.rate > 384000)
        return Result<WavFormat>::Fail("unsupported sample rate " + std::to_string(f.rate));
    const bool intOk =
        f.format == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.format == kFormatFloat && f.bits == 32;
    if (!intOk && !floatOk)
        return Result<WavFormat>::Fail("unsupported sample format " + std::to_string(f.format) +
                                       "/" + std::to_string(f.bits) + " bits");
    return f;
}

float ReadSample(const std::uint8_t* p, const WavFormat& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
        case 24: {
            // Place the 24 bits at the top of an int32 so the sign comes along.
            const auto v =
                static_cast<std::int32_t>((std::uint32_t{p[0]} << 8) | (std::uint32_t{p[1]} << 16) |
                                          (std::uint32_t{p[2]} << 24));
            // Bytes 00 00 80 become 0x80000000, which gives -1.
            return static_cast<float>(v / 2147483648.0);
        }
        default: {
            std::uint32_t bits = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
            if (f.format == kFormatFloat) {
                float v;
                // Copies the bit pattern; a float sample is returned as stored, without clamping
                // to [-1, 1].
                std::memcpy(&v, &bits, 4);
                return v;
            }
            return static_cast<float>(static_cast<std::int32_t>(bits) / 2147483648.0);
        }
    }
}

}  // namespace

Result<ClipPtr> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    using R = Result<ClipPtr>;
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
        return R::Fail("not a RIFF/WAVE file");
    std::optional<WavFormat> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Fewer than 8 bytes left over cannot hold a chunk header and are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could where size_t is 32 bits.
        if (size > bytes.size() - body) return R::Fail("truncated chunk");
        const auto chunk = bytes.subspan(body, size);
        if (TagIs(bytes, at, "fmt ")) {
            auto parsed = ParseFormat(chunk);
            if (!parsed) return R::Fail(parsed.error());
            format = *parsed;
        } else if (TagIs(bytes, at, "data")) {
            // Only remembered for now, so the data chunk may come before the fmt chunk. If either
            // is repeated, the last one counts.
            data = chunk;
            haveData = true;
        }
        // A size of 5 advances by 8 + 6. If the final pad byte is absent, at passes the end and
        // the loop stops.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!format) return R::Fail("no fmt chunk");
    if (!haveData) return R::Fail("no data chunk");

    const std::size_t frameBytes = static_cast<std::size_t>(format->bits / 8 * format->channels);
    // Rounds down, dropping a partial last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
    // make 2 frames.
    const std::size_t frames = data.size() / frameBytes;
    std::vector<float> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = ReadSample(data.data() + i * (format->bits / 8), *format);
    return MakeClip(std::move(name), samples, format->channels, format->rate);
}

}  // namespace engine
