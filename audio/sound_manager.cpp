#include "audio/sound_manager.h"

#include <algorithm>

#include "audio/sound_variants.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "prefs/app_prefs.h"

namespace {

bool Matches(const Sound& s, const std::string& soundName, int uniqueId) {
    return s.name == soundName && (uniqueId == -1 || s.unique == uniqueId);
}

}  // namespace

SoundManager& SoundManager::Of(engine::Runtime& runtime) {
    return runtime.app().Get<SoundManager>();
}

engine::SceneObject* SoundManager::containerObject() const {
    const SoundContainer* c = container_.get();
    return c ? &c->object() : nullptr;
}

void SoundManager::Init() {
    if (container_) return;
    engine::SceneObject& object = runtime_.scenes().activeScene().CreateRoot("SoundContainer");
    // Its creation hook makes it the container and keeps its object alive.
    object.AddBehaviour<SoundContainer>();
}

void SoundContainer::OnCreate() {
    SoundManager& manager = SoundManager::Of(runtime());
    if (!manager.container_) {
        // Whichever way the container comes to be, the saved setting holds from the start.
        manager.muted = AppPrefs::Of(runtime()).GetInt("sfxVolume", 1) == 0;
        manager.container_ = this;
        runtime().scenes().KeepAcrossScenes(object());
    }
    for (const auto& clip : defaultClips)
        if (clip) manager.RegisterClip(clip);
}

void SoundContainer::OnFrame() {
    // Only the container steps, so a second one in a scene does not tick twice.
    SoundManager& manager = SoundManager::Of(runtime());
    if (manager.container_.Is(this)) manager.Step();
}

void SoundManager::Step() {
    for (std::size_t i = 0; i < sounds.size();) {
        // Tick may run a callback that plays more sounds; the list may grow meanwhile.
        if (sounds[i] && sounds[i]->Tick()) {
            ++i;
            continue;
        }
        sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Sound* SoundManager::PlaySound(const std::string& soundName, SoundOptions options) {
    Init();
    if (muted) return nullptr;
    const std::string name = ExpandSoundVariants(soundName, &runtime_.random());
    auto found = clipsByName.find(name);
    if (found == clipsByName.end() || !found->second) {
        engine::LogWarning("Missing sound \"" + name + "\".");
        return nullptr;
    }
    const int unique = options.unique;
    if (unique != -1) {
        if (std::find(uniques.begin(), uniques.end(), unique) != uniques.end()) return nullptr;
        uniques.push_back(unique);
    }
    sounds.push_back(std::make_unique<Sound>(*this, found->second));
    Sound& sound = *sounds.back();
    // The mixer plays the sources and its listener is the app's only one, so the container
    // needs no listener object of its own.
    if (auto* mixer = runtime_.app().Find<engine::AudioMixer>())
        sound.source = mixer->CreateSource();
    // Without a mixer there is nothing to play on: the sound ends on the next step.
    if (sound.source && !sound.source->valid()) sound.source.reset();
    if (sound.source) sound.source->SetClip(sound.clip);
    sound.unique = unique;
    sound.loop = options.loop;
    sound.interrupts = options.interrupts;
    sound.callback = std::move(options.onFinish);
    sound.PlayOrPause(options.play, options.interrupts);
    sound.SetVolume(options.volume);
    return &sound;
}

void SoundManager::StopSound(const std::string& soundName, int uniqueId) {
    // Callbacks may add sounds; those are not stopped by this call.
    const std::size_t count = sounds.size();
    for (std::size_t i = 0; i < count && i < sounds.size(); ++i)
        if (sounds[i] && Matches(*sounds[i], soundName, uniqueId)) sounds[i]->Finish();
}

void SoundManager::SetVolume(const std::string& soundName, float volume, int uniqueId) {
    for (const auto& s : sounds)
        if (s && s->source && Matches(*s, soundName, uniqueId)) s->SetVolume(volume);
}

void SoundManager::RegisterClip(const engine::ClipPtr& clip) {
    Init();
    if (!clip) return;
    if (std::find(clips.begin(), clips.end(), clip) != clips.end()) {
        ++clipsUseCount[clip];
    } else {
        clips.push_back(clip);
        clipsUseCount[clip] = 1;
    }
    clipsByName.try_emplace(clip->name(), clip);
}

void SoundManager::UnregisterClip(const engine::ClipPtr& clip) {
    Init();
    auto it = std::find(clips.begin(), clips.end(), clip);
    if (!clip || it == clips.end()) return;
    if (--clipsUseCount[clip] > 0) return;
    clips.erase(it);
    clipsUseCount.erase(clip);
    // Only the owner of the name gives it up, and another registered clip of that name takes
    // it over, so separately loaded copies of one clip stay playable.
    auto named = clipsByName.find(clip->name());
    if (named == clipsByName.end() || named->second != clip) return;
    clipsByName.erase(named);
    for (const auto& other : clips)
        if (other->name() == clip->name()) {
            clipsByName.emplace(other->name(), other);
            break;
        }
}
