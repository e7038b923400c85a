#pragma once
// The app's packaged clips: short sounds under "sounds/", music under "music/".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {
class Runtime;
}

// Clips decoded ahead of their use (during the splash), each handed out once by LoadClip.
class PreloadedClips {
  public:
    static PreloadedClips& Of(engine::Runtime& runtime);
    // Null too: a clip that failed is not tried (and logged) again.
    void Put(const std::string& name, engine::ClipPtr clip) { clips_[name] = std::move(clip); }
    std::optional<engine::ClipPtr> Take(const std::string& name);

  private:
    std::map<std::string, engine::ClipPtr> clips_;
};

// The clip named `name` (its file name without extension), from "sounds/" or else "music/",
// through the runtime's resources. Null, with a warning, when it cannot be loaded.
engine::ClipPtr LoadClip(const std::string& name);

// Whether the clip's file is there yet (where content arrives after the start, music for later
// screens may not be).
bool ClipFileHere(const std::string& name);

// Every short sound the app ships; the main scene's manager registers them as its defaults.
const std::vector<std::string>& DefaultClipNames();

// LoadClip for each of DefaultClipNames(), skipping the ones that fail.
std::vector<engine::ClipPtr> LoadDefaultClips();
