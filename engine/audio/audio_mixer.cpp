/*
 * Gives the app its mixer, listener and source handles, all working on one shared VoiceTable. The
 * classes here hold no sound state of their own: each call is forwarded to the table, so listeners
 * made at different times see the same volume and pause.
 */
#include "engine/audio/audio_mixer.h"

#include <utility>

#include "engine/audio/voice_table.h"

namespace engine {

AudioListener::AudioListener(std::shared_ptr<VoiceTable> table) : table_(std::move(table)) {}

float AudioListener::volume() const {
    return table_->masterVolume();
}
void AudioListener::SetVolume(float volume) {
    table_->SetMasterVolume(volume);
}
bool AudioListener::paused() const {
    return table_->paused();
}
void AudioListener::SetPaused(bool paused) {
    table_->SetPaused(paused);
}

AudioMixer::AudioMixer() : table_(std::make_shared<VoiceTable>()) {}

// The new source receives the allocated slot and gives it back when it is destroyed.
AudioSource AudioMixer::CreateSource() {
    return AudioSource(table_, table_->Allocate());
}

AudioListener AudioMixer::listener() const {
    return AudioListener(table_);
}

int AudioMixer::activeSources() const {
    return table_->activeVoices();
}

void AudioMixer::Mix(float* out, int frames) {
    table_->Mix(out, frames);
}

}  // namespace engine
