#pragma once
// A sound the mixer plays, immutable once made: either decoded whole into stereo 16-bit frames
// at the mixer's rate (half the memory of floats, and what the files hold anyway), or a
// streamed track kept encoded and decoded a little at a time while it plays (music).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Every clip is converted to this rate on load so the mixer never resamples while playing.
inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

// An encoded track and what its headers say; see stream_cursor.h.
struct StreamedTrack {
    std::vector<std::uint8_t> bytes;
    int channels = 0;
    int rate = 0;
    std::int64_t sourceFrames = 0;  // at `rate`
};

class AudioClip {
  public:
    // `stereo` holds interleaved left/right samples at kMixRate in [-1, 1] (beyond is clipped);
    // a trailing odd sample is dropped.
    AudioClip(std::string name, std::span<const float> stereo);
    // The same from 16-bit samples already at kMixRate, taken without a copy.
    AudioClip(std::string name, std::vector<std::int16_t> stereo);
    // A streamed track: frames() is its length at kMixRate and samples() is empty.
    AudioClip(std::string name, std::shared_ptr<const StreamedTrack> track);

    const std::string& name() const { return name_; }
    std::int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / kMixRate; }
    std::span<const std::int16_t> samples() const { return samples_; }
    bool streamed() const { return track_ != nullptr; }
    const std::shared_ptr<const StreamedTrack>& track() const { return track_; }
    // Sample i of samples() in [-1, 1).
    float SampleAt(std::size_t i) const { return float(samples_[i]) * kSampleScale; }

    static constexpr float kSampleScale = 1.0f / 32768.0f;

  private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::shared_ptr<const StreamedTrack> track_;
    std::int64_t frames_ = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Builds a clip from interleaved samples with `channels` (1 or 2) at any `rate`:
// mono is duplicated to both sides and the rate converted by linear interpolation.
ClipPtr MakeClip(std::string name, std::span<const float> interleaved, int channels, int rate);
// The same from 16-bit samples, so a long decode (music) never holds a float copy.
ClipPtr MakeClip(std::string name, std::vector<std::int16_t> interleaved, int channels, int rate);
// Frames at kMixRate that `frames` at `rate` become when converted.
std::int64_t MixFrames(std::int64_t frames, int rate);

// Where frame `mixFrame` at kMixRate falls in a sound of `sourceFrames` (> 0) at `rate`: between
// source frames `first` and `second`, `weight` of the way; the rate conversion is linear.
struct SourcePoint {
    std::int64_t first = 0;
    std::int64_t second = 0;
    float weight = 0;
};
inline SourcePoint SourcePointOf(std::int64_t mixFrame, int rate, std::int64_t sourceFrames) {
    const double pos = static_cast<double>(mixFrame) * (static_cast<double>(rate) / kMixRate);
    SourcePoint p;
    p.first = std::min(static_cast<std::int64_t>(pos), sourceFrames - 1);
    p.second = std::min(p.first + 1, sourceFrames - 1);
    p.weight = static_cast<float>(pos - static_cast<double>(p.first));
    return p;
}
// std::lround for the sample range, inline and without a branch, so that loops over samples
// vectorise: in double, v ± 0.5 is exact for any float v there, and truncation rounds the rest.
inline long RoundSample(float v) {
    const double d = v;
    return static_cast<long>(d + std::copysign(0.5, d));
}
// A decoded sample in [-1, 1] as the clips hold it.
inline std::int16_t ToSample16(float value) {
    return static_cast<std::int16_t>(
        RoundSample(std::clamp(value, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}
// Linear interpolation, rounded as the clips hold it.
inline std::int16_t Interpolate16(std::int16_t a, std::int16_t b, float weight) {
    const float fa = float(a), fb = float(b);
    return static_cast<std::int16_t>(RoundSample(fa + (fb - fa) * weight));
}

}  // namespace engine
