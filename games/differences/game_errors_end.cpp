#include "games/differences/game_errors_end.h"

#include <string>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_image.h"
#include "games/differences/game_errors.h"
#include "packs/pack_asset_manager.h"

void GameErrorsEnd::Init(ScreenController* _screenController) {
    BasicScreen::Init(_screenController);
    const PackAssetManager* packs = PackAssetManager::instance.get();
    if (correctImage && packs)
        correctImage->SetSprite(
            packs->GetSprite("game_errors_" + std::to_string(GameErrors::selectedImage) + "_a"));
    if (BGM::instance) BGM::instance->SetState(BGM::State::Home);
    StartRoutine(HeartPopSound());
}

engine::Routine GameErrorsEnd::HeartPopSound() {
    co_await engine::WaitForSeconds{heartParticleDelay};
    while (heartParticle) {
        SoundManager::PlaySound("ui_heart_explosion", true, 1, -1);
        const float period = heartParticle->mainDuration();
        // An effect without a duration would otherwise repeat the sound within one frame.
        if (period > 0)
            co_await engine::WaitForSeconds{period};
        else
            co_await engine::NextFrame{};
    }
}
