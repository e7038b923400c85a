#include "games/heart_end_screen.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/ui/effects/particle_system.h"

void HeartEndScreen::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    StartRoutine(HeartPopSound());
}

engine::Routine HeartEndScreen::HeartPopSound() {
    co_await engine::WaitForSeconds{heartParticleDelay};
    while (heartParticle) {
        SoundManager::Of(runtime()).PlaySound("ui_heart_explosion");
        const float period = heartParticle->mainDuration();
        if (!(period > 0)) co_return;
        co_await engine::WaitForSeconds{period};
    }
}
