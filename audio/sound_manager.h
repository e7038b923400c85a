#pragma once
// Short sounds played by name: the running app's registry of clips counted by registration,
// and the sounds playing, stepped by a container object that survives scene loads.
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
class Runtime;
class SceneObject;
}  // namespace engine

class SoundContainer;

// How one play goes.
struct SoundOptions {
    bool play = true;  // false: made paused, at time 0
    bool loop = false;
    float volume = 1;
    // Held while the sound lives: a second play under the same id is refused. -1: none.
    int unique = -1;
    // Pauses the other sounds while it plays.
    bool interrupts = false;
    Sound::Callback onFinish = nullptr;
};

class SoundManager {
  public:
    // The running app's sounds.
    static SoundManager& Of(engine::Runtime& runtime);
    explicit SoundManager(engine::Runtime& runtime) : runtime_(runtime) {}

    std::map<engine::ClipPtr, int> clipsUseCount;
    // The first clip registered under a name owns it.
    std::unordered_map<std::string, engine::ClipPtr> clipsByName;
    std::vector<engine::ClipPtr> clips;
    // In creation order; an entry leaves on the step after it finished.
    std::vector<std::unique_ptr<Sound>> sounds;
    // Unique ids currently taken; -1 is never stored.
    std::vector<int> uniques;
    // Plays are refused while set; the settings popup writes it.
    bool muted = false;

    // The container that steps the sounds; none until one is created.
    SoundContainer* container() const { return container_.get(); }
    engine::SceneObject* containerObject() const;

    // Makes the container unless there is one.
    void Init();
    Sound* PlaySound(const std::string& soundName, SoundOptions options = {});
    // Finishes every sound of that name, and of that id unless uniqueId is -1.
    void StopSound(const std::string& soundName, int uniqueId);
    void SetVolume(const std::string& soundName, float volume, int uniqueId);
    void RegisterClip(const engine::ClipPtr& clip);
    void UnregisterClip(const engine::ClipPtr& clip);

  private:
    friend class SoundContainer;
    void Step();

    engine::Runtime& runtime_;
    engine::Handle<SoundContainer> container_;
};

// The object that steps the app's sounds each frame and registers its default clips. The
// first one created is the manager's container and survives scene loads; others only register.
class SoundContainer : public engine::Behaviour {
  public:
    explicit SoundContainer(std::vector<engine::ClipPtr> defaults = {})
        : defaultClips(std::move(defaults)) {}

    // Registered on creation, whether or not this one becomes the container.
    std::vector<engine::ClipPtr> defaultClips;

  protected:
    void OnCreate() override;
    void OnFrame() override;
};
