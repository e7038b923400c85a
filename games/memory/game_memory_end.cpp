/*
 * Sets the music to Home, then waits heartParticleDelay and plays one heart sound per main
 * duration of the effect for as long as heartParticle is set.
 */
#include "games/memory/game_memory_end.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/ui/effects/particle_system.h"

void GameMemoryEnd::Init(ScreenController* _screenController) {
    BasicScreen::Init(_screenController);
    if (BGM::instance) BGM::instance->SetState(BGM::State::Home);
    StartRoutine(HeartPopSound());
}

engine::Routine GameMemoryEnd::HeartPopSound() {
    co_await engine::WaitForSeconds{heartParticleDelay};
    while (heartParticle) {
        SoundManager::PlaySound("ui_heart_explosion", true, 1, -1);
        // An effect without a duration would repeat the sound every frame.
        const float wait = heartParticle->mainDuration();
        // A duration of zero or less falls back to one sound per second.
        co_await engine::WaitForSeconds{wait > 0 ? wait : 1.0f};
    }
}
