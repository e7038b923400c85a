/*
 * Plays two tracks at once and crossfades them by moving volume levels towards targets. SetState
 * sets the targets and starts idle sources, OnFrame advances the fades, and StepTrack writes each
 * source's volume as its own level times the shared music factor. Screens therefore change the
 * targets and the factor, not the source volumes, which are overwritten on each frame while a
 * track plays.
 */
#include "audio/bgm.h"

#include "audio/app_clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "prefs/app_prefs.h"

namespace {

// Lands exactly on the target once it is within maxDelta, so the != tests in OnFrame can end a
// fade. From 0.95 towards 1 with a step of 0.1 the result is 1, not 1.05.
float MoveTowards(float current, float target, float maxDelta) {
    if (target - current <= maxDelta && current - target <= maxDelta) return target;
    return current < target ? current + maxDelta : current - maxDelta;
}

void StartIfIdle(engine::AudioSource& source) {
    if (!source.isPlaying() && source.clip()) source.Play();
}

void PrepareSource(engine::AudioSource& source, engine::AudioMixer* mixer,
                   const engine::ClipPtr& clip) {
    if (!source.valid() && mixer) {
        source = mixer->CreateSource();
        source.SetLoop(true);
    }
    source.SetClip(clip);
    source.SetVolume(0);
}

}  // namespace

void BGM::OnCreate() {
    runtime().app().Lend(this);
    // A saved "off" starts silent at once, without a fade.
    volumeMult = currentVolumeMult =
        AppPrefs::Of(runtime()).GetFloat("musicVolume", defaultVolumeMult);
    engine::AudioMixer* mixer = runtime().app().Find<engine::AudioMixer>();
    PrepareSource(homeSource, mixer, homeBgm);
    PrepareSource(packSource, mixer, packBgm);
    currentHomeVolume = currentPackVolume = 0;
    SetState(State::Home);
}

BGM* BGM::Of(engine::Runtime& runtime) {
    return runtime.app().Find<BGM>();
}

void BGM::SetState(State state) {
    // The load happens inside the condition and the name is cleared only on success, so after a
    // failed load the next switch to Pack tries again.
    if (state == State::Pack && !packBgm && !latePackTrack.empty() &&
        (packBgm = LoadClip(latePackTrack))) {
        latePackTrack.clear();
        PrepareSource(packSource, runtime().app().Find<engine::AudioMixer>(), packBgm);
    }
    targetHome = state == State::Home ? volume : 0;
    targetPack = state == State::Pack ? volume : 0;
    // Both tracks run side by side; the one that is off plays at level 0.
    StartIfIdle(homeSource);
    StartIfIdle(packSource);
}

void BGM::OnFrame() {
    const float dt = clock().deltaTime();
    // The factor moves by 2 a second: a full swing between 1 and 0 takes half a second.
    if (currentVolumeMult != volumeMult)
        currentVolumeMult = MoveTowards(currentVolumeMult, volumeMult, 2 * dt);
    StepTrack(homeSource, currentHomeVolume, targetHome, dt);
    StepTrack(packSource, currentPackVolume, targetPack, dt);
    // A fade changes nothing on screen: its frames are asked for while it runs.
    const bool fading = currentVolumeMult != volumeMult ||
                        (homeSource.isPlaying() && currentHomeVolume != targetHome) ||
                        (packSource.isPlaying() && currentPackVolume != targetPack);
    // Stopped tracks are left out of the test: their levels do not move, so an unmet target would
    // ask for frames without end.
    if (fading) runtime().RequestNextFrame();
}

void BGM::StepTrack(engine::AudioSource& source, float& current, float target, float dt) {
    if (const std::optional<std::string> fault = source.TakeStreamFault()) {
        const engine::ClipPtr clip = source.clip();
        engine::LogWarning("Music \"" + (clip ? clip->name() : std::string()) +
                           "\" falls silent: " + *fault + ".");
    }
    // A level only moves while its track plays.
    if (!source.isPlaying()) return;
    // With a transitionTime of 0.8, a frame of 0.016 s moves the level by 0.02, so a full fade
    // takes 50 such frames.
    if (current != target) current = MoveTowards(current, target, dt / transitionTime);
    if (current == 0 && stopWhenAtZero) source.Stop();
    source.SetVolume(currentVolumeMult * current);
}
