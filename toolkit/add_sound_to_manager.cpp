/*
 * Registers each non-null clip on creation and unregisters from the same list on destruction, so
 * clips should not change in between.
 */
#include "toolkit/add_sound_to_manager.h"

#include "audio/sound_manager.h"

void AddSoundToManager::OnCreate() {
    SoundManager& manager = SoundManager::Of(runtime());
    for (const auto& clip : clips)
        if (clip) manager.RegisterClip(clip);
}

void AddSoundToManager::OnDestroyed() {
    SoundManager& manager = SoundManager::Of(runtime());
    for (const auto& clip : clips)
        if (clip) manager.UnregisterClip(clip);
}
