#pragma once
// Real sound output: SDL's audio device pulling the mixer from its callback thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_mixer.h"

namespace engine {

class SdlAudioDevice {
  public:
    // Opens the default device at the mixer's rate, float stereo, ~2048-frame buffers, and
    // starts it. When no device can be opened it logs a warning and returns none, so the
    // app runs silent.
    static std::optional<SdlAudioDevice> Open(const AudioMixer& mixer);

    ~SdlAudioDevice();
    SdlAudioDevice(SdlAudioDevice&& other) noexcept;
    SdlAudioDevice& operator=(SdlAudioDevice&& other) noexcept;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int bufferFrames() const { return bufferFrames_; }

  private:
    SdlAudioDevice(std::uint32_t id, std::shared_ptr<VoiceTable> table, int bufferFrames);
    void Close();

    std::uint32_t id_ = 0;
    // Kept here because the callback mixes from it until the device is closed.
    std::shared_ptr<VoiceTable> table_;
    int bufferFrames_ = 0;
};

}  // namespace engine
