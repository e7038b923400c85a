// The fuzz target covers the parsing only; the commands' calls into the sound manager go
// nowhere, so the target needs neither the audio device nor the scene.
#include "audio/sound_manager.h"

Sound* SoundManager::PlaySound(const std::string&, bool, bool, float, int, bool, SoundCallback) {
    return nullptr;
}
Sound* SoundManager::PlaySound(const std::string&, bool, float, int, SoundCallback) {
    return nullptr;
}
void SoundManager::StopSound(const std::string&, int) {}
void SoundManager::SetVolume(const std::string&, float, int) {}
