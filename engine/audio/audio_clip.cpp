#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine {

std::int16_t ToSample16(float value) {
    return static_cast<std::int16_t>(
        std::lround(std::clamp(value, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

AudioClip::AudioClip(std::string name, std::span<const float> stereo) : name_(std::move(name)) {
    samples_.resize(stereo.size() / 2 * 2);
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = ToSample16(stereo[i]);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> stereo)
    : name_(std::move(name)), samples_(std::move(stereo)) {
    samples_.resize(samples_.size() / 2 * 2);
}

namespace {

template <typename T>
std::vector<T> ToStereo(std::vector<T> in, int channels) {
    if (channels == 2) {
        in.resize(in.size() / 2 * 2);
        return in;
    }
    std::vector<T> out(in.size() * 2);
    for (std::size_t i = 0; i < in.size(); ++i) out[2 * i] = out[2 * i + 1] = in[i];
    return out;
}

std::vector<float> ToStereo(std::span<const float> in, int channels) {
    if (channels == 2)
        return {in.begin(), in.begin() + static_cast<std::ptrdiff_t>(in.size() / 2 * 2)};
    std::vector<float> out(in.size() * 2);
    for (std::size_t i = 0; i < in.size(); ++i) out[2 * i] = out[2 * i + 1] = in[i];
    return out;
}

// Linear interpolation between neighbouring frames; 16-bit results are rounded.
template <typename T>
std::vector<T> Resample(std::vector<T> in, int rate) {
    const std::size_t frames = in.size() / 2;
    if (rate == kMixRate || frames == 0) return in;
    const double step = static_cast<double>(rate) / kMixRate;
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(frames) * kMixRate / rate));
    std::vector<T> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto i0 = std::min(static_cast<std::size_t>(pos), frames - 1);
        const std::size_t i1 = std::min(i0 + 1, frames - 1);
        const auto t = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            const float a = float(in[2 * i0 + c]), b = float(in[2 * i1 + c]);
            const float v = a + (b - a) * t;
            if constexpr (std::is_same_v<T, float>)
                out[2 * i + c] = v;
            else
                out[2 * i + c] = static_cast<T>(std::lround(v));
        }
    }
    return out;
}

}  // namespace

ClipPtr MakeClip(std::string name, std::span<const float> interleaved, int channels, int rate) {
    if ((channels != 1 && channels != 2) || rate <= 0) return nullptr;
    const std::vector<float> stereo = Resample(ToStereo(interleaved, channels), rate);
    return std::make_shared<const AudioClip>(std::move(name), stereo);
}

ClipPtr MakeClip(std::string name, std::vector<std::int16_t> interleaved, int channels, int rate) {
    if ((channels != 1 && channels != 2) || rate <= 0) return nullptr;
    return std::make_shared<const AudioClip>(
        std::move(name), Resample(ToStereo(std::move(interleaved), channels), rate));
}

}  // namespace engine
