#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::span<const float> stereo) : name_(std::move(name)) {
    samples_.resize(stereo.size() / 2 * 2);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(stereo[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

namespace {

std::vector<float> ToStereo(std::span<const float> in, int channels) {
    if (channels == 2)
        return {in.begin(), in.begin() + static_cast<std::ptrdiff_t>(in.size() / 2 * 2)};
    std::vector<float> out(in.size() * 2);
    for (std::size_t i = 0; i < in.size(); ++i) out[2 * i] = out[2 * i + 1] = in[i];
    return out;
}

std::vector<float> Resample(const std::vector<float>& in, int rate) {
    const std::size_t frames = in.size() / 2;
    if (rate == kMixRate || frames == 0) return in;
    const double step = static_cast<double>(rate) / kMixRate;
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(frames) * kMixRate / rate));
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto i0 = std::min(static_cast<std::size_t>(pos), frames - 1);
        const std::size_t i1 = std::min(i0 + 1, frames - 1);
        const auto t = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c)
            out[2 * i + c] = in[2 * i0 + c] + (in[2 * i1 + c] - in[2 * i0 + c]) * t;
    }
    return out;
}

}  // namespace

ClipPtr MakeClip(std::string name, std::span<const float> interleaved, int channels, int rate) {
    if ((channels != 1 && channels != 2) || rate <= 0) return nullptr;
    const std::vector<float> stereo = Resample(ToStereo(interleaved, channels), rate);
    return std::make_shared<const AudioClip>(std::move(name), stereo);
}

}  // namespace engine
