#pragma once
// The app's packaged clips: short sounds under "sounds/", music under "music/".
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

// The clip named `name` (its file name without extension), from "sounds/" or else "music/",
// through the runtime's resources. Null, with a warning, when it cannot be loaded.
engine::ClipPtr LoadClip(const std::string& name);

// Every short sound the app ships; the main scene's manager registers them as its defaults.
const std::vector<std::string>& DefaultClipNames();

// LoadClip for each of DefaultClipNames(), skipping the ones that fail.
std::vector<engine::ClipPtr> LoadDefaultClips();
