#pragma once
// A decoded sound: stereo 16-bit frames at the mixer's rate (half the memory of floats, and
// what the files hold anyway), immutable once made.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Every clip is converted to this rate on load so the mixer never resamples while playing.
inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

class AudioClip {
  public:
    // `stereo` holds interleaved left/right samples at kMixRate in [-1, 1] (beyond is clipped);
    // a trailing odd sample is dropped.
    AudioClip(std::string name, std::span<const float> stereo);
    // The same from 16-bit samples already at kMixRate, taken without a copy.
    AudioClip(std::string name, std::vector<std::int16_t> stereo);

    const std::string& name() const { return name_; }
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size() / 2); }
    double length() const { return static_cast<double>(frames()) / kMixRate; }
    std::span<const std::int16_t> samples() const { return samples_; }
    // Sample i of samples() in [-1, 1).
    float SampleAt(std::size_t i) const { return float(samples_[i]) * kSampleScale; }

    static constexpr float kSampleScale = 1.0f / 32768.0f;

  private:
    std::string name_;
    std::vector<std::int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Builds a clip from interleaved samples with `channels` (1 or 2) at any `rate`:
// mono is duplicated to both sides and the rate converted by linear interpolation.
ClipPtr MakeClip(std::string name, std::span<const float> interleaved, int channels, int rate);
// The same from 16-bit samples, so a long decode (music) never holds a float copy.
ClipPtr MakeClip(std::string name, std::vector<std::int16_t> interleaved, int channels, int rate);
// A decoded sample in [-1, 1] as the clips hold it.
std::int16_t ToSample16(float value);

}  // namespace engine
