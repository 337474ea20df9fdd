/*
 * Owns the loaded scenes and switches between them over several frames. A load request is checked
 * and stored, then AdvanceLoad, run in the scene activation phase, carries it out on its second
 * pass: the old scenes are unloaded, an empty one is made active and the scene source fills it.
 * The persistent scene is held apart from the list, so objects moved into it outlive a switch.
 */
#include "engine/object/SceneManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace vk {

namespace {
SceneSource& Source() {
    static SceneSource source;
    return source;
}
}  // namespace

void SceneManager::SetSceneSource(SceneSource source) {
    Source() = std::move(source);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string name) {
    // One load at a time: a second request gets the running operation back, whatever name it asked
    // for.
    if (_loading) {
        Log::Warning("Scene '{}' is still loading; the load of '{}' is refused", _loading->sceneName(), name);
        return _loading;
    }
    auto op = std::make_shared<SceneLoadOperation>(name);
    if (!Source().exists || !Source().exists(name)) {
        Log::Error("There is no scene named '{}'; the active scene stays", name);
        op->Fail();
        return op;
    }
    _loading = op;
    _loadStage = 0;
    // The handler is added once and stays; AdvanceLoad returns at once when no load is waiting.
    if (!_phaseHandler)
        _phaseHandler =
            Engine::Current().AddPhaseHandler(FramePhase::SceneActivation, [this] { AdvanceLoad(); });
    return op;
}

void SceneManager::AdvanceLoad() {
    if (!_loading) return;
    // The first activation pass only reports progress, so a loading bar shows at least one step.
    if (_loadStage++ == 0) {
        _loading->SetProgress(0.5f);
        return;
    }
    // Taken out of _loading first, so a hook run by the unload or the build can request another
    // load without being refused.
    auto op = std::move(_loading);
    op->SetProgress(0.9f);
    std::string name = op->sceneName();
    // The last path part names the scene: "levels/cave" becomes "cave", while build still gets the
    // full name.
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    Scene& scene = CreateAndActivate(name);
    Source().build(scene, op->sceneName());
    op->Complete();
}

SceneManager::SceneManager()
    : _persistentOwner(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      _persistent(_persistentOwner.get()) {}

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
    // If the active scene was the one unloaded, the oldest one left takes over.
    if (!_active && !_scenes.empty()) _active = _scenes.front().get();
}

void SceneManager::UnloadAllButPersistent() {
    while (!_scenes.empty()) Unload(*_scenes.back());
    _active = nullptr;
}

void SceneManager::KeepAcrossScenes(GameObject& go) {
    GameObject* root = &go.transform().root()->gameObject();
    if (root != &go)
        Log::Warning("'{}' is not a root object; its root '{}' is kept across scenes", go.DebugName(),
                     root->name());
    // The whole tree moves, so a child never ends up in a different scene from its parent.
    MoveToScene(*root, *_persistent);
}

void SceneManager::MoveToScene(GameObject& go, Scene& scene) {
    if (go.scene() == &scene) return;
    std::vector<GameObject*> subtree;
    go.CollectSubtree(subtree);
    for (GameObject* member : subtree) {
        Scene* from = member->scene();
        if (from == &scene || !from) continue;
        // Release hands over ownership and Adopt gives the object a slot at the end of the new
        // scene.
        scene.Adopt(from->Release(member));
    }
}

}  // namespace vk
