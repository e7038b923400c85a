#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

Scene::Scene(ObjectHost& host, int buildIndex, std::string name)
    : host_(host), buildIndex_(buildIndex), name_(std::move(name)) {}

ObjectHome Scene::home() {
    return {this, &roots_, &host_};
}

// Defined here because freeing roots_ needs the complete SceneObject type, which the header only
// forward-declares.
Scene::~Scene() = default;

SceneObject& Scene::CreateRoot(std::string name) {
    auto made =
        std::make_unique<SceneObject>(SceneObject::Key{}, home(), std::move(name), !building_);
    SceneObject& ref = *made;
    roots_.push_back(std::move(made));
    return ref;
}

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

SceneManager::SceneManager(ObjectHost& host)
    : host_(host), persistent_(std::make_unique<Scene>(host, -1, "KeepAcrossScenes")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    registry_[buildIndex] = {std::move(name), std::move(build)};
}

Scene* SceneManager::LoadScene(int buildIndex, bool additive) {
    auto it = registry_.find(buildIndex);
    if (it == registry_.end()) {
        LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    if (!additive)
        while (!loaded_.empty()) Unload(*loaded_.front());
    loaded_.push_back(std::make_unique<Scene>(host_, buildIndex, it->second.first));
    Scene& scene = *loaded_.back();
    // Copy: a builder may register scenes and so change the map.
    const Builder build = it->second.second;
    scene.building_ = true;
    if (build) build(scene);
    scene.building_ = false;
    // A snapshot: a root's creation hook may move it to the persistent scene (the sound
    // manager does), which would shift the list and skip the root after it.
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : scene.roots_) roots.emplace_back(root.get());
    for (const auto& root : roots)
        if (root) root->MarkBorn();
    for (const auto& root : roots)
        if (root) root->Awaken();
    return &scene;
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
    if (!registry_.count(buildIndex)) {
        LogError("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        return {};
    }
    auto done = std::make_shared<bool>(false);
    pending_.push_back({true, buildIndex, additive, done});
    return AsyncOperation(done);
}

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    // Only scenes loaded right now count: asking to unload a scene whose async load is still
    // queued yields an invalid operation.
    if (!IsLoaded(buildIndex)) {
        LogWarning("UnloadSceneAsync: scene " + std::to_string(buildIndex) + " is not loaded");
        return {};
    }
    auto done = std::make_shared<bool>(false);
    pending_.push_back({false, buildIndex, false, done});
    return AsyncOperation(done);
}

void SceneManager::ProcessPending() {
    if (pending_.empty()) return;
    // Requests made by the builders and hooks below wait for the next frame.
    std::vector<Pending> now;
    // The swap also keeps the loop valid, since new requests grow pending_ and not the list being
    // walked.
    now.swap(pending_);
    for (Pending& p : now) {
        if (p.load)
            LoadScene(p.buildIndex, p.additive);
        else if (Scene* s = GetScene(p.buildIndex))
            Unload(*s);
        *p.done = true;
    }
}

void SceneManager::Unload(Scene& scene) {
    // Destruction hooks may create or move roots, so take them one at a time.
    for (int guard = 0; guard < 1000 && !scene.roots_.empty(); ++guard)
        host_.DestroyNow(*scene.roots_.front());
    std::erase_if(loaded_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

bool SceneManager::IsLoaded(int buildIndex) const {
    return GetScene(buildIndex) != nullptr;
}

// With the same index loaded twice, the earliest copy is found, so unloading by index removes the
// oldest first.
Scene* SceneManager::GetScene(int buildIndex) const {
    for (auto& s : loaded_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene& SceneManager::activeScene() {
    return loaded_.empty() ? *persistent_ : *loaded_.front();
}

// Returns a separate list, so the caller can unload scenes while walking it.
std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    return out;
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    if (object.parent()) {
        LogWarning("KeepAcrossScenes: only root objects can survive; '" + object.name() +
                   "' has a parent");
        return;
    }
    Scene* from = object.scene();
    if (from == persistent_.get()) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    persistent_->roots_.push_back(std::move(*it));
    roots.erase(it);
    object.SetHomeRecursive(persistent_->home());
}

}  // namespace engine
