/*
 * Keeps its non-null clips registered with the sound manager from its creation until it is
 * destroyed.
 */
#include "audio/add_sound_to_manager.h"

#include "audio/sound_manager.h"

void AddSoundToManager::OnCreate() {
    for (const auto& clip : clips)
        if (clip) SoundManager::RegisterClip(clip);
}

void AddSoundToManager::OnDestroyed() {
    for (const auto& clip : clips)
        if (clip) SoundManager::UnregisterClip(clip);
}
