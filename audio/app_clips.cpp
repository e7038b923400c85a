/*
 * Finds the app's sounds by name and turns them into playable clips. LoadClip first takes a clip
 * stored in PreloadedClips, and otherwise searches the resource folders and decodes or streams the
 * file it finds. Both LoadClip and ClipFileHere go through the current runtime, so without one
 * they give null and false. LoadDefaultClips runs the same path over the fixed list of short
 * sounds.
 */
#include "audio/app_clips.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/audio/clip_decoders.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/resources.h"

namespace {
constexpr std::string_view kOgg = ".ogg";  // every sound the app ships
// Searched in this order, so a name present in both folders gives the short sound. LoadClip
// compares with the text "music/" to choose streaming, so the two must change together.
constexpr std::array<std::string_view, 2> kFolders{"sounds/", "music/"};
}  // namespace

PreloadedClips& PreloadedClips::Of(engine::Runtime& runtime) {
    return runtime.app().Get<PreloadedClips>();
}

// The optional and the pointer inside it say different things: nullopt means nothing was stored
// under the name, a null clip means a null was stored. The entry is erased, so a second call for
// the name gives nullopt.
std::optional<engine::ClipPtr> PreloadedClips::Take(const std::string& name) {
    const auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    engine::ClipPtr clip = std::move(it->second);
    clips_.erase(it);
    return clip;
}

bool ClipFileHere(const std::string& name) {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::Resources* resources = rt ? rt->app().Find<engine::Resources>() : nullptr;
    if (!resources) return false;
    for (std::string_view folder : kFolders)
        if (resources->Exists(std::string(folder) + name, std::span(&kOgg, 1))) return true;
    return false;
}

engine::ClipPtr LoadClip(const std::string& name) {
    engine::Runtime* rt = engine::Runtime::Current();
    // A stored null is returned as it is, without a look at the files. Since Take removes the
    // entry, the next LoadClip of that name does search the folders.
    if (rt)
        if (std::optional<engine::ClipPtr> ready = PreloadedClips::Of(*rt).Take(name))
            return *ready;
    engine::Resources* resources = rt ? rt->app().Find<engine::Resources>() : nullptr;
    if (!resources) {
        engine::LogWarning("LoadClip: no resources to load \"" + name + "\" from.");
        return nullptr;
    }
    for (std::string_view folder : kFolders) {
        // Only a folder that yields no bytes is skipped. Once bytes are found, that folder decides
        // the result, even when decoding fails.
        auto bytes = resources->LoadBytes(std::string(folder) + name, std::span(&kOgg, 1));
        if (!bytes) continue;
        // Music is long: it stays encoded and is decoded while it plays.
        auto clip = folder == "music/" ? engine::StreamClip(name, std::move(*bytes))
                                       : engine::DecodeClip(name, *bytes);
        // The decoder has logged why it failed.
        return clip.ok() ? clip.value() : nullptr;
    }
    engine::LogWarning("LoadClip: no sound file for \"" + name + "\".");
    return nullptr;
}

const std::vector<std::string>& DefaultClipNames() {
    static const std::vector<std::string> names{"ui_transition",
                                                "ui_click_1",
                                                "ui_click_2",
                                                "ui_back_1",
                                                "ui_back_2",
                                                "ui_victory",
                                                "ui_heart_explosion",
                                                "game_puzzle_start",
                                                "game_puzzle_end",
                                                "game_puzzle_accept",
                                                "game_paint_right_list",
                                                "game_memory_flip",
                                                "game_memory_accept",
                                                "game_errors_accept",
                                                "game_errors_reject",
                                                "game_paint_save_failed",
                                                "ui_pack_unreachable",
                                                "ui_nearly_time",
                                                "ui_toggle",
                                                "ui_stamp",
                                                "ui_fill"};
    return names;
}

std::vector<engine::ClipPtr> LoadDefaultClips() {
    std::vector<engine::ClipPtr> out;
    // Failed clips leave no gap, so positions here need not match those in DefaultClipNames().
    for (const auto& name : DefaultClipNames())
        if (auto clip = LoadClip(name)) out.push_back(std::move(clip));
    return out;
}
