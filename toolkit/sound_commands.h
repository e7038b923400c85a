#pragma once
// Sound command strings for scene wiring, such as 'ui_victory, int, volume(0.2~0.6)': a sound
// name, then options after commas. Parsing is pure; numbers read the same on every device.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ui_behaviour.h"

class Sound;
class SoundManager;

namespace engine {
class Random;
}

// Loop, interrupt, unique id, volume; found as plain substrings of the option text.
using SoundMarkers = std::array<std::string, 4>;
inline const SoundMarkers kSoundMarkers{",loop", ",int", ",unique(", ",volume("};

struct SoundCommand {
    std::string name;
    bool hasOptions = false;  // the text had a comma; without one it is only a name
    bool loop = false;
    bool interrupt = false;
    int unique = -1;
    // The volume before clamping; a random pick between the two when they differ.
    float volumeLow = 1;
    float volumeHigh = 1;
};

// Drops the spaces next to commas; other spaces stay.
std::string NormalizeSoundCommand(std::string text);
SoundCommand ParseSoundCommand(const std::string& parameters,
                               const SoundMarkers& markers = kSoundMarkers);
// The absolute value of the text's 32-bit FNV-1a hash: never negative, so never -1.
int SoundIdFromText(std::string_view text);
// A decimal number with "." as separator whatever the device's number format; none when the
// whole text is not one finite number.
std::optional<float> ReadSoundNumber(std::string_view text);
// The command's volume in [0, 1]; a range is picked uniformly, ends included.
float PickSoundVolume(const SoundCommand& command, engine::Random* random);

// The commands themselves; each ends in a call to the sound manager. A volume range is picked
// with the random numbers given, or its low end without them.
Sound* CreateSoundFromCommand(SoundManager& sounds, engine::Random* random,
                              const std::string& parameters,
                              const SoundMarkers& markers = kSoundMarkers);
void StopSoundFromCommand(SoundManager& sounds, const std::string& parameters,
                          const SoundMarkers& markers = kSoundMarkers);
void SetVolumeFromCommand(SoundManager& sounds, engine::Random* random,
                          const std::string& parameters,
                          const SoundMarkers& markers = kSoundMarkers);

// The commands for scene wiring, on a behaviour of their own; the markers can be changed per
// behaviour.
class SoundCommands : public UIBehaviour {
  public:
    SoundMarkers markers = kSoundMarkers;

    void PlaySound(const std::string& parameters);
    Sound* CreateSound(const std::string& parameters);
    void StopSound(const std::string& parameters);
    void SetVolume(const std::string& parameters);
};
