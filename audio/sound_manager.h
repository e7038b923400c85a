#pragma once
// Short sounds played by name: a process-wide registry of clips counted by registration, and
// the list of sounds playing on the container object, which survives scene loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

class SoundManager : public engine::Behaviour {
  public:
    using SoundCallback = Sound::Callback;

    static std::map<engine::ClipPtr, int> clipsUseCount;
    // The first clip registered under a name owns it.
    static std::unordered_map<std::string, engine::ClipPtr> clipsNames;
    static std::vector<engine::ClipPtr> clips;
    // In creation order; an entry leaves on the step after it finished.
    static std::vector<std::unique_ptr<Sound>> sounds;
    // Plays are refused while set; the settings popup writes it.
    static bool muted;

    // The manager in use and its container; none until one is created.
    static SoundManager* instance() { return instance_.get(); }
    static engine::SceneObject* instanceObject() { return instanceObject_.get(); }

    explicit SoundManager(std::vector<engine::ClipPtr> defaults = {})
        : defaultClips(std::move(defaults)) {}

    // Registered on creation, whether or not this manager becomes the instance.
    std::vector<engine::ClipPtr> defaultClips;

    static void Init();
    static Sound* PlaySound(const std::string& soundName, bool play, bool loop, float volume,
                            int unique, bool interrupts, SoundCallback callback = nullptr);
    static Sound* PlaySound(const std::string& soundName, bool play, float volume, int unique,
                            SoundCallback callback = nullptr);
    // Finishes every sound of that name, and of that id unless uniqueId is -1.
    static void StopSound(const std::string& soundName, int uniqueId);
    static void SetVolume(const std::string& soundName, float volume, int uniqueId);
    static void RegisterClip(const engine::ClipPtr& clip);
    static void UnregisterClip(const engine::ClipPtr& clip);

    // Clears every static, sounds and ids included, so each test starts as a fresh process.
    static void ResetForTests();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    static engine::Handle<SoundManager> instance_;
    static engine::Handle<engine::SceneObject> instanceObject_;
};
