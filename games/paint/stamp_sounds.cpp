/*
 * Picks the clip for a placed stamp and loads it on demand. StampSoundName reduces a picture path
 * to a known stamp name or "ui_stamp"; Play checks that name against loaded_ and missing_, so a
 * name that failed is not tried again, and OnDestroyed takes the loaded clips back out of the
 * sound manager.
 */
#include "games/paint/stamp_sounds.h"

#include <algorithm>

#include "audio/app_clips.h"
#include "audio/sound_manager.h"

std::string StampSoundName(std::string_view stampPicture) {
    const std::size_t slash = stampPicture.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? stampPicture : stampPicture.substr(slash + 1);
    const bool known = std::any_of(kStampNames.begin(), kStampNames.end(),
                                   [name](const char* stamp) { return name == stamp; });
    return known ? std::string(name) : std::string("ui_stamp");
}

void StampSounds::Play(std::string_view stampPicture) {
    SoundManager& sounds = SoundManager::Of(runtime());
    std::string name = StampSoundName(stampPicture);
    const bool isLoaded = std::any_of(loaded_.begin(), loaded_.end(),
                                      [&name](const auto& clip) { return clip->name() == name; });
    const bool isMissing = std::find(missing_.begin(), missing_.end(), name) != missing_.end();
    if (name != "ui_stamp" && !isLoaded && !isMissing) {
        // LoadClip has said why a clip failed; the generic sound stands in from then on.
        if (engine::ClipPtr clip = LoadClip(name)) {
            // Registering comes first because the next step moves the pointer out of `clip`.
            sounds.RegisterClip(clip);
            loaded_.push_back(std::move(clip));
        } else {
            missing_.push_back(name);
        }
    }
    // Searches again instead of using isMissing, which was worked out before this call's own load
    // could fail.
    if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) name = "ui_stamp";
    sounds.PlaySound(name);
}

void StampSounds::OnDestroyed() {
    SoundManager& sounds = SoundManager::Of(runtime());
    for (const auto& clip : loaded_) sounds.UnregisterClip(clip);
}
