/*
 * Runs one play of a clip on its own source. The manager calls Tick each frame; it watches
 * progress and calls Finish when the clip is over, which frees the id, runs the callback and drops
 * the source. PlayOrPause can also pause the manager's other sounds and later resume them.
 */
#include "audio/sound.h"

#include <algorithm>

#include "audio/sound_manager.h"

Sound::Sound(SoundManager& owner, engine::ClipPtr soundClip)
    : name(soundClip ? soundClip->name() : std::string()),
      clip(std::move(soundClip)),
      owner_(owner) {}

float Sound::progress() const {
    if (!source || !clip || clip->length() <= 0) return 1;
    return std::clamp(static_cast<float>(source->time() / clip->length()), 0.0f, 1.0f);
}

bool Sound::finished() const {
    return toRemove || (!loop && progress() >= 1);
}

bool Sound::playing() const {
    return source && source->isPlaying() && !interrupted;
}

float Sound::volume() const {
    return source ? source->volume() : 0.0f;
}

void Sound::SetVolume(float value) {
    if (source) source->SetVolume(value);
}

void Sound::PlayOrPause(bool play, bool pauseOthers) {
    if (pauseOthers && play) PauseOthers();
    if (pauseOthers && !play) ResumeInterrupted();
    if (!source) return;
    if (play) {
        if (!source->isPlaying()) source->Play();
    } else {
        source->Pause();
    }
}

void Sound::PauseOthers() {
    for (const auto& other : owner_.sounds) {
        if (!other || other.get() == this || !other->playing()) continue;
        const bool known =
            std::any_of(interruptedSounds.begin(), interruptedSounds.end(),
                        [&](const engine::Handle<Sound>& h) { return h.Is(other.get()); });
        if (known) continue;
        // Held by handle, since the manager may erase that sound before it is resumed.
        interruptedSounds.emplace_back(other.get());
        other->source->Pause();
        other->interrupted = true;
    }
}

void Sound::ResumeInterrupted() {
    for (const auto& h : interruptedSounds) {
        Sound* other = h.get();
        if (!other) continue;
        if (other->source) other->source->UnPause();
        other->interrupted = false;
    }
    interruptedSounds.clear();
}

void Sound::Finish() {
    // Freed before the callback, so the callback can play a new sound under the same id. An id of
    // -1 is never stored and finds nothing.
    std::vector<int>& taken = owner_.uniques;
    if (auto it = std::find(taken.begin(), taken.end(), unique); it != taken.end()) taken.erase(it);
    if (callback) {
        // Dropped before it runs, so a callback that stops this sound again cannot recurse.
        Callback run = std::move(callback);
        callback = nullptr;
        run(*this);
    }
    if (source) source->SetClip(nullptr);
    source.reset();
    toRemove = true;
}

void Sound::Reset() {
    if (source) source->SetTime(0);
}

bool Sound::Tick() {
    if (toRemove) return false;
    if (source) {
        if (!source->clip()) {
            Finish();
            return false;
        }
        source->SetLoop(loop);
    }
    // A looping sound passes its end again and again, so progress cannot tell when it is over.
    if (loop) return true;
    const float p = progress();
    // Equal progress counts as alive, which keeps a paused sound. A fall, such as 0.98 followed by
    // 0, means playback went back to the start and ends the sound.
    if (p < 1 && p >= highestProgress) {
        highestProgress = p;
        return true;
    }
    Finish();
    return false;
}
