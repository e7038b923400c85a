/*
 * On entry the screen switches the music to Home and starts a routine that plays the heart sound
 * in step with the particle cycle. AddHearts builds the matching looping effect from a HeartLook.
 * Sound and bursts run on separate timers, so they line up only when heartParticleDelay agrees
 * with the look's burstAt and both start together.
 */
#include "games/heart_end_screen.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/effects/particle_system.h"
#include "shell/ui_build.h"

void HeartEndScreen::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    StartRoutine(HeartPopSound());
}

engine::Routine HeartEndScreen::HeartPopSound() {
    co_await engine::WaitForSeconds{heartParticleDelay};
    // Tested again after each wait, so the loop ends once the effect is gone.
    while (heartParticle) {
        SoundManager::Of(runtime()).PlaySound("ui_heart_explosion");
        // Read anew on each pass, so a changed duration takes effect from the next sound.
        const float period = heartParticle->mainDuration();
        if (!(period > 0)) co_return;
        co_await engine::WaitForSeconds{period};
    }
}

engine::ParticleSystem& AddHearts(engine::SceneObject& parent, engine::Vec2 pos,
                                  const HeartLook& look) {
    engine::SceneObject& o = ui::Rect(parent, "Hearts", ui::Place::Center(pos, {0, 0}));
    auto& fx = o.AddBehaviour<engine::ParticleSystem>();
    fx.sprite = ui::Sprite("ui/particles/heart");
    engine::ParticleSettings& s = fx.settings();
    s.duration = look.cycle;
    s.looping = true;
    s.playOnAwake = true;
    s.simulationSpace = look.space;
    // No steady emission: hearts come only from the single burst in each cycle.
    s.rateOverTime = 0;
    s.bursts = {{look.burstAt, look.count}};
    s.shape = engine::EmitterShape::Circle;
    s.radius = 120;
    s.startSpeed = look.speed;
    s.startLifetime = look.lifetime;
    s.startSize = look.size;
    s.startRotation = look.turn;
    s.angularVelocity = look.spin;
    s.startColorA = look.colorA;
    s.startColorB = {1, 0.6f, 0.75f, 1};
    s.gravity = {0, look.gravity};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetime = look.sizeOverLifetime;
    // With the default look a heart lives at most 1.4 s of a 1.5 s cycle, so no more than one
    // burst of 26 is alive.
    s.maxParticles = 120;  // far above what one cycle leaves alive
    return fx;
}
