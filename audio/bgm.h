#pragma once
// Background music: a home track and a pack track side by side, crossfaded when a screen sets
// the state, all scaled by the music factor that the settings toggle drives.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

class BGM : public engine::Behaviour {
  public:
    enum class State : std::int32_t { Off = 0, Home = 1, Pack = 2 };

    // The running app's music player: the last one created, while it lives.
    static BGM* Of(engine::Runtime& runtime);
    // The music factor when "musicVolume" is not saved.
    static constexpr float defaultVolumeMult = 1.0f;

    BGM(engine::ClipPtr homeTrack = nullptr, engine::ClipPtr packTrack = nullptr)
        : homeBgm(std::move(homeTrack)), packBgm(std::move(packTrack)) {}

    float volume = 1;             // level of the track that is switched on
    float transitionTime = 0.8f;  // seconds for a level to move by 1
    // Made on creation from the mixer, looping, unless the scene gave them already.
    engine::AudioSource homeSource;
    engine::AudioSource packSource;
    engine::ClipPtr homeBgm;
    engine::ClipPtr packBgm;
    // Without packBgm, the pack track's clip name: read when a screen first asks for it, since
    // its file may come after the start (in the browser).
    std::string latePackTrack;
    float targetHome = 0;
    float targetPack = 0;
    float volumeMult = 1;  // factor heading for: 1 music on, 0 off
    float currentVolumeMult = 1;
    float currentHomeVolume = 0;
    float currentPackVolume = 0;
    bool stopWhenAtZero = false;

    void SetState(State state);
    void SetVolumeMult(float mult) { volumeMult = mult; }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void StepTrack(engine::AudioSource& source, float& current, float target, float dt);
};
