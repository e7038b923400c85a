/*
 * Stores each switch as a number, where above zero means on, and passes a change on to the audio
 * objects.
 */
#include "popups/sound_settings.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "prefs/app_prefs.h"

bool MusicOn(engine::Runtime& runtime) {
    // A store without the key reads as 1, so music is on until switched off.
    return AppPrefs::Of(runtime).GetFloat("musicVolume", 1) > 0;
}

bool SoundsOn(engine::Runtime& runtime) {
    return AppPrefs::Of(runtime).GetInt("sfxVolume", 1) > 0;
}

void SetMusicOn(engine::Runtime& runtime, bool on) {
    const float value = on ? 1.0f : 0.0f;
    AppPrefs::Of(runtime).SetFloat("musicVolume", value);
    if (BGM* bgm = BGM::Of(runtime)) bgm->SetVolumeMult(value);
}

void SetSoundsOn(engine::Runtime& runtime, bool on) {
    SoundManager::Of(runtime).muted = !on;
    AppPrefs::Of(runtime).SetInt("sfxVolume", on ? 1 : 0);
}
