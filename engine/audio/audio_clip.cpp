/*
 * Turns decoded samples into clips the mixer can play without further conversion. MakeClip checks
 * the format, widens mono to stereo, resamples to kMixRate and hands the result to an AudioClip
 * constructor, which trims it to whole frames. Widening comes first because the resampler works on
 * pairs of samples. A streamed clip skips this path and only has its length converted.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine {

// Rounds to the nearest frame: 22050 frames at 44100 Hz become 24000. A rate of zero or less
// returns the count unchanged, which also avoids dividing by zero.
std::int64_t MixFrames(std::int64_t frames, int rate) {
    if (rate == kMixRate || rate <= 0) return frames;
    return std::llround(static_cast<double>(frames) * kMixRate / rate);
}

AudioClip::AudioClip(std::string name, std::span<const float> stereo) : name_(std::move(name)) {
    // Integer division drops an unpaired last sample: 5 samples become 4, which is 2 frames.
    samples_.resize(stereo.size() / 2 * 2);
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = ToSample16(stereo[i]);
    frames_ = static_cast<std::int64_t>(samples_.size() / 2);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> stereo)
    : name_(std::move(name)), samples_(std::move(stereo)) {
    samples_.resize(samples_.size() / 2 * 2);
    frames_ = static_cast<std::int64_t>(samples_.size() / 2);
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const StreamedTrack> track)
    : name_(std::move(name)), track_(std::move(track)) {
    // A null track gives a clip of length 0 that does not count as streamed.
    frames_ = track_ ? MixFrames(track_->sourceFrames, track_->rate) : 0;
}

namespace {

template <typename T>
std::vector<T> ToStereo(std::vector<T> in, int channels) {
    // Anything but 2 is treated as mono from here on, so MakeClip must have checked the channel
    // count.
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
    // The empty case must leave here, because SourcePointOf needs at least one source frame.
    if (rate == kMixRate || frames == 0) return in;
    const auto total = static_cast<std::int64_t>(frames);
    std::vector<T> out(static_cast<std::size_t>(MixFrames(total, rate)) * 2);
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        // Two frames at 24000 Hz become four, read at 0, 0.5, 1 and 1.5; for the last one both
        // neighbours are clamped to frame 1, so the final sample is held.
        const SourcePoint p = SourcePointOf(static_cast<std::int64_t>(i), rate, total);
        for (std::size_t c = 0; c < 2; ++c) {
            const T a = in[2 * static_cast<std::size_t>(p.first) + c];
            const T b = in[2 * static_cast<std::size_t>(p.second) + c];
            if constexpr (std::is_same_v<T, float>)
                out[2 * i + c] = a + (b - a) * p.weight;
            else
                out[2 * i + c] = Interpolate16(a, b, p.weight);
        }
    }
    return out;
}

}  // namespace

ClipPtr MakeClip(std::string name, std::span<const float> interleaved, int channels, int rate) {
    if ((channels != 1 && channels != 2) || rate <= 0) return nullptr;
    // Stays in float until the constructor, so samples are clipped and rounded to 16 bits once,
    // after interpolation.
    const std::vector<float> stereo = Resample(ToStereo(interleaved, channels), rate);
    return std::make_shared<const AudioClip>(std::move(name), stereo);
}

// The vector is moved through each step, so stereo input already at kMixRate reaches the clip
// without a copy.
ClipPtr MakeClip(std::string name, std::vector<std::int16_t> interleaved, int channels, int rate) {
    if ((channels != 1 && channels != 2) || rate <= 0) return nullptr;
    return std::make_shared<const AudioClip>(
        std::move(name), Resample(ToStereo(std::move(interleaved), channels), rate));
}

}  // namespace engine
