#pragma once
// A handle to one mixer voice: what the app calls an audio source.
//
// Play() starts from time(): 0 after Stop() or after a one-shot reaches its end, or wherever
// SetTime() or a Pause() left it; on a source that is already playing it restarts from 0.
// UnPause() (or Resume()) only continues a paused source. SetClip() stops the source and
// rewinds it. A default-made handle has no voice: its operations do nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class VoiceTable;

class AudioSource {
  public:
    AudioSource() = default;
    AudioSource(std::shared_ptr<VoiceTable> table, int slot);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    bool valid() const { return table_ != nullptr; }

    // A streamed clip is decoded while it plays, from this source's own place in it.
    void SetClip(ClipPtr clip);
    ClipPtr clip() const;
    // Why the streamed clip stopped decoding (it plays silence from then on), once per clip;
    // the mixing thread cannot log, so the owner asks and says it.
    std::optional<std::string> TakeStreamFault();

    void Play();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    void Stop();
    bool isPlaying() const;
    bool isPaused() const;

    // Playback position in seconds; SetTime clamps to [0, clip length] (0 without a clip).
    double time() const;
    void SetTime(double seconds);

    float volume() const;
    void SetVolume(float volume);  // clamped to [0, 1]

    bool loop() const;
    void SetLoop(bool loop);

  private:
    void Free();

    std::shared_ptr<VoiceTable> table_;
    int slot_ = -1;
};

}  // namespace engine
