#pragma once
// The mixer's shared state: the voices and the listener settings, behind one mutex.
// The audio thread mixes from it while the main thread edits voices through handles; a streamed
// voice's decoding is done between two short holds of the lock, so the main thread never waits
// on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stream_cursor.h"

namespace engine {

enum class VoiceState { Stopped, Playing, Paused };

struct Voice {
    bool used = false;
    ClipPtr clip;
    std::shared_ptr<StreamCursor> stream;  // for a streamed clip
    bool faultReported = false;
    std::int64_t position = 0;  // next frame to play
    float volume = 1.0f;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
};

class VoiceTable {
  public:
    VoiceTable();

    int Allocate();
    // Frees the slot; the clip is handed back so the caller drops it outside the lock.
    ClipPtr Release(int slot);

    // Runs f on the voice under the lock; keep f short, the audio thread waits meanwhile.
    template <class F>
    auto Edit(int slot, F&& f) {
        std::lock_guard lock(mutex_);
        return f(voices_[static_cast<std::size_t>(slot)]);
    }

    float masterVolume() const;
    void SetMasterVolume(float volume);
    bool paused() const;
    void SetPaused(bool paused);
    int activeVoices() const;

    // Renders `frames` interleaved stereo frames into out, advancing every playing voice.
    void Mix(float* out, int frames);

    // Called on the mixing thread, outside the locks, after a block in which a voice ended or
    // its stream failed, so that a loop asleep until the next event looks at it at once. Set
    // only while no thread mixes (before an audio device starts, after it is closed).
    void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }

  private:
    struct StreamToFill {
        std::shared_ptr<StreamCursor> stream;
        std::int64_t position = 0;
        bool loop = false;
    };
    void MixBlock(float* out, int frames);

    // Held by the mixing thread for a whole Mix(); the main thread never takes it.
    std::mutex mixing_;
    std::vector<StreamToFill> toFill_;  // only under mixing_
    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<int> freeSlots_;
    float master_ = 1.0f;
    bool paused_ = false;
};

// Clamps to [0, 1]; NaN becomes 0 so a bad volume is silent rather than loud.
float ClampVolume(float v);

// Leaves [-0.8, 0.8] untouched and bends larger magnitudes smoothly toward ±1.
float SoftClip(float x);

}  // namespace engine
