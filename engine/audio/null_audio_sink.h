#pragma once
// Headless output: advances the mixer by game time instead of a sound card's clock, so
// playback times follow the simulated clock exactly, and can keep what was mixed for tests.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class NullAudioSink {
  public:
    explicit NullAudioSink(AudioMixer& mixer);

    // Mixes the frames that fall within the next `seconds` of game time; fractions of a
    // frame carry over, so the total after many steps is exact to one frame.
    void Advance(double seconds);

    void EnableCapture(bool enable) { capture_ = enable; }
    // Interleaved stereo samples mixed since capture was enabled or last cleared.
    const std::vector<float>& captured() const { return captured_; }
    void ClearCapture() { captured_.clear(); }
    std::int64_t framesMixed() const { return framesMixed_; }

  private:
    AudioMixer& mixer_;
    double elapsedFrames_ = 0.0;
    std::int64_t framesMixed_ = 0;
    bool capture_ = false;
    std::vector<float> scratch_;
    std::vector<float> captured_;
};

}  // namespace engine
