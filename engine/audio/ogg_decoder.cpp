#include <vorbis/vorbisfile.h>

#include <memory>
#include <vector>

#include "engine/audio/clip_decoders.h"
#include "engine/audio/ogg_file.h"

namespace engine {
namespace {

// Ten minutes at 48 kHz: a header claiming more is not believed up front.
constexpr ogg_int64_t kMostReservedFrames = 10 * 60 * 48000;
// An hour at the stream's rate: a streamed track claiming more is refused as damaged.
constexpr ogg_int64_t kMostStreamedSeconds = 60 * 60;

struct OggFormat {
    int channels = 0;
    int rate = 0;
};

Result<OggFormat> ReadFormat(OggFile& file) {
    const vorbis_info* info = ov_info(file.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2))
        return Result<OggFormat>::Fail("unsupported channel count");
    if (info->rate <= 0 || info->rate > 384000)
        return Result<OggFormat>::Fail("unsupported sample rate");
    return OggFormat{info->channels, static_cast<int>(info->rate)};
}

}  // namespace

Result<ClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes) {
    using R = Result<ClipPtr>;
    OggFile file;
    if (file.Open(bytes) != 0) return R::Fail("not an Ogg Vorbis stream");
    const Result<OggFormat> format = ReadFormat(file);
    if (!format) return R::Fail(format.error());
    const int channels = format->channels;

    // Straight to 16 bits, sized from the stream's own length when it gives a sane one: a
    // minute of music never passes through a float copy or a doubling buffer.
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(file.get(), -1);
    if (total > 0 && total <= kMostReservedFrames)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(file.get(), &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data; keep what follows
        if (frames < 0) return R::Fail("corrupt Ogg Vorbis data");
        const vorbis_info* now = ov_info(file.get(), section);
        if (!now || now->channels != channels || now->rate != format->rate)
            return R::Fail("chained streams with differing formats");
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(ToSample16(pcm[c][i]));
    }
    return MakeClip(std::move(name), std::move(samples), channels, format->rate);
}

Result<ClipPtr> OpenOggStream(std::string name, std::vector<std::uint8_t> bytes) {
    using R = Result<ClipPtr>;
    auto track = std::make_shared<StreamedTrack>();
    track->bytes = std::move(bytes);
    OggFile file;
    if (file.Open(track->bytes) != 0) return R::Fail("not an Ogg Vorbis stream");
    const Result<OggFormat> format = ReadFormat(file);
    if (!format) return R::Fail(format.error());
    const ogg_int64_t total = ov_pcm_total(file.get(), -1);
    if (total <= 0 || total > kMostStreamedSeconds * format->rate)
        return R::Fail("no plausible length in its headers");
    // The first packet, so a stream that is damaged from its start is refused here, where it
    // can be said, rather than falling silent while it plays.
    float** pcm = nullptr;
    int section = 0;
    long first = OV_HOLE;
    while (first == OV_HOLE) first = ov_read_float(file.get(), &pcm, 1, &section);
    if (first <= 0) return R::Fail("corrupt Ogg Vorbis data");
    track->channels = format->channels;
    track->rate = format->rate;
    track->sourceFrames = total;
    return ClipPtr(std::make_shared<const AudioClip>(std::move(name), std::move(track)));
}

}  // namespace engine
