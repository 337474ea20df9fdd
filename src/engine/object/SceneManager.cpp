#include "engine/object/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace vk {

SceneManager::SceneManager()
    : _persistentOwner(std::make_unique<Scene>("DontDestroyOnLoad", true)), _persistent(_persistentOwner.get()) {}

SceneManager::~SceneManager() {
    UnloadAllButPersistent();
    _persistentOwner->DestroyAllImmediate();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out{_persistent};
    for (auto& s : _scenes) out.push_back(s.get());
    return out;
}

Scene& SceneManager::CreateAndActivate(std::string name) {
    UnloadAllButPersistent();
    _scenes.push_back(std::make_unique<Scene>(std::move(name)));
    _active = _scenes.back().get();
    return *_active;
}

void SceneManager::Unload(Scene& scene) {
    if (&scene == _persistent) return;
    scene.DestroyAllImmediate();
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
        if (it->get() == &scene) {
            if (_active == &scene) _active = nullptr;
            _scenes.erase(it);
            break;
        }
    if (!_active && !_scenes.empty()) _active = _scenes.front().get();
}

void SceneManager::UnloadAllButPersistent() {
    while (!_scenes.empty()) Unload(*_scenes.back());
    _active = nullptr;
}

void SceneManager::KeepAcrossScenes(GameObject& go) {
    GameObject* root = &go.transform().root()->gameObject();
    if (root != &go)
        Log::Warning("'{}' is not a root object; its root '{}' is kept across scenes", go.DebugName(), root->name());
    MoveToScene(*root, *_persistent);
}

void SceneManager::MoveToScene(GameObject& go, Scene& scene) {
    if (go.scene() == &scene) return;
    std::vector<GameObject*> subtree;
    go.CollectSubtree(subtree);
    for (GameObject* member : subtree) {
        Scene* from = member->scene();
        if (from == &scene || !from) continue;
        scene.Adopt(from->Release(member));
    }
}

}  // namespace vk
