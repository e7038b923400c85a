#include "audio/sound_manager.h"

#include <algorithm>

#include "audio/sound_variants.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "shell/app_prefs.h"

std::map<engine::ClipPtr, int> SoundManager::clipsUseCount;
std::unordered_map<std::string, engine::ClipPtr> SoundManager::clipsNames;
std::vector<engine::ClipPtr> SoundManager::clips;
std::vector<std::unique_ptr<Sound>> SoundManager::sounds;
bool SoundManager::muted = false;
engine::Handle<SoundManager> SoundManager::instance_;
engine::Handle<engine::SceneObject> SoundManager::instanceObject_;

namespace {

// The mixer plays the sources and its listener is the app's only one, so the container needs
// no listener object of its own.
engine::AudioSource NewSource() {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::AudioMixer* mixer = rt ? rt->Service<engine::AudioMixer>() : nullptr;
    return mixer ? mixer->CreateSource() : engine::AudioSource();
}

bool Matches(const Sound& s, const std::string& soundName, int uniqueId) {
    return s.name == soundName && (uniqueId == -1 || s.unique == uniqueId);
}

}  // namespace

void SoundManager::Init() {
    if (instance_) return;
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) {
        engine::LogError("SoundManager: no runtime to create the sound container in.");
        return;
    }
    engine::SceneObject& container = rt->scenes().activeScene().CreateRoot("SoundContainer");
    // The new manager's creation hook makes it the instance and keeps its object alive.
    container.AddBehaviour<SoundManager>();
}

void SoundManager::OnCreate() {
    if (!instance_) {
        // Whichever way the manager in use comes to be, the saved setting holds from the start.
        muted = AppPrefs::Of(runtime()).GetInt("sfxVolume", 1) == 0;
        instance_ = this;
        instanceObject_ = &object();
        runtime().scenes().DontDestroyOnLoad(object());
    }
    for (const auto& clip : defaultClips)
        if (clip) RegisterClip(clip);
}

void SoundManager::OnFrame() {
    // Only the manager in use steps, so a second manager in a scene does not tick twice.
    if (!instance_.Is(this)) return;
    for (std::size_t i = 0; i < sounds.size();) {
        // Tick may run a callback that plays more sounds; the list may grow meanwhile.
        if (sounds[i] && sounds[i]->Tick()) {
            ++i;
            continue;
        }
        sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Sound* SoundManager::PlaySound(const std::string& soundName, bool play, float volume, int unique,
                               SoundCallback callback) {
    return PlaySound(soundName, play, false, volume, unique, false, std::move(callback));
}

Sound* SoundManager::PlaySound(const std::string& soundName, bool play, bool loop, float volume,
                               int unique, bool interrupts, SoundCallback callback) {
    Init();
    if (muted) return nullptr;
    engine::Runtime* rt = engine::Runtime::Current();
    const std::string name = ExpandSoundVariants(soundName, rt ? &rt->random() : nullptr);
    auto found = clipsNames.find(name);
    if (found == clipsNames.end() || !found->second) {
        engine::LogWarning("Missing sound \"" + name + "\".");
        return nullptr;
    }
    if (unique != -1) {
        if (std::find(Sound::uniques.begin(), Sound::uniques.end(), unique) != Sound::uniques.end())
            return nullptr;
        Sound::uniques.push_back(unique);
    }
    sounds.push_back(std::make_unique<Sound>(found->second));
    Sound& sound = *sounds.back();
    sound.source = NewSource();
    // Without a mixer there is nothing to play on: the sound ends on the next step.
    if (!sound.source->valid()) sound.source.reset();
    if (sound.source) sound.source->SetClip(sound.clip);
    sound.unique = unique;
    sound.loop = loop;
    sound.interrupts = interrupts;
    sound.callback = std::move(callback);
    sound.PlayOrPause(play, interrupts);
    sound.SetVolume(volume);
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
    clipsNames.try_emplace(clip->name(), clip);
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
    auto named = clipsNames.find(clip->name());
    if (named == clipsNames.end() || named->second != clip) return;
    clipsNames.erase(named);
    for (const auto& other : clips)
        if (other->name() == clip->name()) {
            clipsNames.emplace(other->name(), other);
            break;
        }
}

void SoundManager::ResetForTests() {
    clipsUseCount.clear();
    clipsNames.clear();
    clips.clear();
    sounds.clear();
    muted = false;
    instance_.Reset();
    instanceObject_.Reset();
    Sound::uniques.clear();
}
