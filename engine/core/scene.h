#pragma once
// Scenes by build index. A scene is defined in code (a builder run when it loads); loads are
// asynchronous and additive: the operation completes on a later frame, polled by the caller.
// Objects marked to survive live in a persistent scene that is never unloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_host.h"

namespace engine {

class SceneObject;
class Runtime;
struct ObjectHome;

class Scene {
  public:
    Scene(ObjectHost& host, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    Runtime& runtime() const { return host_.runtime(); }
    // A new, born, active root object.
    SceneObject& CreateRoot(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    SceneObject* FindRoot(const std::string& name) const;

  private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    friend class Template;
    // What this scene's roots are given.
    ObjectHome home();

    ObjectHost& host_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool building_ = false;  // the builder is running: new objects are unborn
};

// Reports completion of a scene load or unload when polled.
class AsyncOperation {
  public:
    AsyncOperation() = default;
    bool valid() const { return static_cast<bool>(done_); }
    bool isDone() const { return done_ && *done_; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }

  private:
    friend class SceneManager;
    explicit AsyncOperation(std::shared_ptr<bool> done) : done_(std::move(done)) {}
    std::shared_ptr<bool> done_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(ObjectHost& host);
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder build);
    // Loads at once (for start-up). Unloads every other scene unless additive.
    Scene* LoadScene(int buildIndex, bool additive = false);
    // Starts a load that completes at the start of a later frame. Unknown index: an invalid
    // operation and an error in the log.
    AsyncOperation LoadSceneAsync(int buildIndex, bool additive = true);
    AsyncOperation UnloadSceneAsync(int buildIndex);
    bool IsLoaded(int buildIndex) const;
    Scene* GetScene(int buildIndex) const;
    // Where new top-level objects go: the first loaded scene, or the persistent one.
    Scene& activeScene();
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes() const;
    // The same, without making a list (each frame's walk); `visit` must not load or unload.
    template <class F>
    void ForEachLoadedScene(F&& visit) const {
        for (const auto& s : loaded_)
            if (s) visit(*s);
    }
    // Keeps a root object alive across scene loads and unloads.
    void KeepAcrossScenes(SceneObject& object);

    // Runs pending loads and unloads; the runtime calls this at the start of each frame.
    void ProcessPending();
    bool hasPending() const { return !pending_.empty(); }

  private:
    friend class Runtime;  // tears every scene down through its destruction hooks
    struct Pending {
        bool load;
        int buildIndex;
        bool additive;
        std::shared_ptr<bool> done;
    };
    void Unload(Scene& scene);

    ObjectHost& host_;
    std::map<int, std::pair<std::string, Builder>> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Pending> pending_;
};

}  // namespace engine
