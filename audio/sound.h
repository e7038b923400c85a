#pragma once
// One play of a clip: owns its audio source until it finishes, may pause the other sounds
// while it plays, and frees its unique id when it ends.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

class SoundManager;

class Sound : public engine::Tracked {
  public:
    using Callback = std::function<void(Sound&)>;

    // The manager that owns the sound and keeps its unique id.
    Sound(SoundManager& owner, engine::ClipPtr soundClip);

    std::string name;
    engine::ClipPtr clip;
    std::optional<engine::AudioSource> source;
    Callback callback;
    int unique = -1;
    bool loop = false;
    bool interrupts = false;
    bool interrupted = false;

    // Playback time over clip length in [0, 1]; 1 once the source or the clip is gone.
    float progress() const;
    bool finished() const;
    bool playing() const;
    void SetPlaying(bool value) { PlayOrPause(value, interrupts); }
    float volume() const;
    void SetVolume(float value);

    void PlayOrPause(bool play, bool pauseOthers);
    // Frees the id, runs the callback once and destroys the source.
    void Finish();
    // Playback time back to 0.
    void Reset();
    // The manager's per-frame step; false when the sound is to be dropped.
    bool Tick();

  private:
    void PauseOthers();
    void ResumeInterrupted();

    SoundManager& owner_;
    bool toRemove = false;
    std::vector<engine::Handle<Sound>> interruptedSounds;
    float highestProgress = 0;
};
