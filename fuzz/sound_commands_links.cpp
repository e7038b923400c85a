// The fuzz target covers the parsing only; the commands' calls into the sound manager go
// nowhere, so the target needs neither the audio device nor the scene.
#include "audio/sound_manager.h"
#include "engine/core/runtime.h"

Sound* SoundManager::PlaySound(const std::string&, SoundOptions) {
    return nullptr;
}
void SoundManager::StopSound(const std::string&, int) {}
void SoundManager::SetVolume(const std::string&, float, int) {}
SoundManager& SoundManager::Of(engine::Runtime& runtime) {
    return runtime.app().Get<SoundManager>();
}
