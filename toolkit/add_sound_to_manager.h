#pragma once
// Registers its clips with the sound manager while its object exists.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

class AddSoundToManager : public engine::Behaviour {
  public:
    explicit AddSoundToManager(std::vector<engine::ClipPtr> soundClips = {})
        : clips(std::move(soundClips)) {}

    std::vector<engine::ClipPtr> clips;

  protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
