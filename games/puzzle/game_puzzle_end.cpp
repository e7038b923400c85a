#include "games/puzzle/game_puzzle_end.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/ui/effects/particle_system.h"

void GamePuzzleEnd::Init(ScreenController* _screenController) {
    BasicScreen::Init(_screenController);
    if (BGM::instance) BGM::instance->SetState(BGM::State::Home);
    StartRoutine(HeartPopSound());
}

engine::Routine GamePuzzleEnd::HeartPopSound() {
    co_await engine::WaitForSeconds{heartParticleDelay};
    // One sound per burst, for as long as the screen lives.
    while (heartParticle) {
        SoundManager::PlaySound("ui_heart_explosion", true, 1, -1);
        const float wait = heartParticle->mainDuration();
        if (wait <= 0) co_return;  // an effect without a cycle would spin in one frame
        co_await engine::WaitForSeconds{wait};
    }
}
