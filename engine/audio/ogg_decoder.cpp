#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/clip_decoders.h"

namespace engine {
namespace {

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t Read(void* dst, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (r->bytes.size() - r->at) / size);
    std::memcpy(dst, r->bytes.data() + r->at, n * size);
    r->at += n * size;
    return n;
}

int Seek(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(user);
    const auto size = static_cast<ogg_int64_t>(r->bytes.size());
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                            : size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    r->at = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* user) {
    return static_cast<long>(static_cast<MemoryReader*>(user)->at);
}

// Closes the vorbis file on every path out of the decoder.
class VorbisFile {
  public:
    ~VorbisFile() {
        if (open_) ov_clear(&file_);
    }
    int Open(MemoryReader& reader) {
        const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
        const int rc = ov_open_callbacks(&reader, &file_, nullptr, 0, callbacks);
        open_ = rc == 0;
        return rc;
    }
    OggVorbis_File* get() { return &file_; }

  private:
    OggVorbis_File file_{};
    bool open_ = false;
};

// Ten minutes at 48 kHz: a header claiming more is not believed up front.
constexpr ogg_int64_t kMostReservedFrames = 10 * 60 * 48000;

}  // namespace

Result<ClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes) {
    using R = Result<ClipPtr>;
    MemoryReader reader{bytes};
    VorbisFile vf;
    if (vf.Open(reader) != 0) return R::Fail("not an Ogg Vorbis stream");
    const vorbis_info* info = ov_info(vf.get(), -1);
    if (!info || (info->channels != 1 && info->channels != 2))
        return R::Fail("unsupported channel count");
    const int channels = info->channels;
    const long rate = info->rate;

    // Straight to 16 bits, sized from the stream's own length when it gives a sane one: a
    // minute of music never passes through a float copy or a doubling buffer.
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(vf.get(), -1);
    if (total > 0 && total <= kMostReservedFrames)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(vf.get(), &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data; keep what follows
        if (frames < 0) return R::Fail("corrupt Ogg Vorbis data");
        const vorbis_info* now = ov_info(vf.get(), section);
        if (!now || now->channels != channels || now->rate != rate)
            return R::Fail("chained streams with differing formats");
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(ToSample16(pcm[c][i]));
    }
    return MakeClip(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

}  // namespace engine
