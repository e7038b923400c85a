#pragma once
// The engine's sound output: any number of sources summed into interleaved stereo floats.
// Mix() may run on the audio thread while the main thread works on sources; sources and
// listeners keep the mixer's state alive, so they may outlive the mixer object itself.
#include <memory>

#include "engine/audio/audio_source.h"

namespace engine {

class VoiceTable;

// Master settings of the mixer: volume over every source, and a pause of all output.
// While paused, sources keep their state (isPlaying stays true) but time does not advance.
class AudioListener {
  public:
    explicit AudioListener(std::shared_ptr<VoiceTable> table);

    float volume() const;
    void SetVolume(float volume);  // clamped to [0, 1]
    bool paused() const;
    void SetPaused(bool paused);

  private:
    std::shared_ptr<VoiceTable> table_;
};

class AudioMixer {
  public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioSource CreateSource();
    AudioListener listener() const;
    int activeSources() const;

    // Renders `frames` stereo frames: each source × its volume, summed, × master volume,
    // then soft-clipped into [-1, 1]. Advances the sources' playback times.
    void Mix(float* out, int frames);

    // For output back ends that must hold the state beyond the mixer's lifetime.
    std::shared_ptr<VoiceTable> table() const { return table_; }

  private:
    std::shared_ptr<VoiceTable> table_;
};

}  // namespace engine
