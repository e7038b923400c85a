/*
 * Draws a variant number and plays the sound of that name through the sound manager.
 */
#include "shell/button_sounds.h"

#include <string>

#include "audio/sound_manager.h"
#include "engine/core/runtime.h"

void PlayClickSound(engine::Runtime& runtime) {
    // The upper end is exclusive: n is 1 or 2.
    const int n = runtime.random().Range(1, 3);
    SoundManager::Of(runtime).PlaySound("ui_click_" + std::to_string(n));
}

void PlayBackSound(engine::Runtime& runtime) {
    const int n = runtime.random().Range(1, 3);
    SoundManager::Of(runtime).PlaySound("ui_back_" + std::to_string(n));
}
