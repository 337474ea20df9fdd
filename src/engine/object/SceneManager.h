#pragma once
// The loaded scenes: the persistent scene (objects kept across scene loads) and the active scene, where new
// objects are created. Loading scenes from resources plugs in through SetSceneSource (the assets module).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/time/Routine.h"

namespace vk {

class GameObject;

// An asynchronous scene load: progress rises over at least two frames, then the scene replaces the active
// one.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : _scene(std::move(scene)) {}
    const std::string& sceneName() const { return _scene; }
    // True when the scene could not be found or built; the old scene then stays.
    bool failed() const { return _failed; }
    void Fail() {
        _failed = true;
        Complete();
    }

private:
    std::string _scene;
    bool _failed = false;
};

// Where scenes come from: whether a name is a scene, and how to build one into the (new, active) scene.
struct SceneSource {
    std::function<bool(std::string_view name)> exists;
    std::function<void(Scene& scene, std::string_view name)> build;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& PersistentScene() { return *_persistent; }
    Scene* ActiveScene() const { return _active; }
    // Persistent scene first, then the others in load order.
    std::vector<Scene*> LoadedScenes() const;

    // Replaces every non-persistent scene by a new empty one and makes it active.
    Scene& CreateAndActivate(std::string name);
    // Unloads one scene: its objects are destroyed at once.
    void Unload(Scene& scene);
    void UnloadAllButPersistent();

    // Moves a root object (with its subtree) into the persistent scene. A child is moved with its root.
    void KeepAcrossScenes(GameObject& go);
    void MoveToScene(GameObject& go, Scene& scene);

    // Starts replacing the active scene by the named one (the persistent scene stays). The new scene is built
    // in the scene-activation phase of the next frame. While a load is in flight a second one is refused
    // with a warning, and the operation in flight is returned.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string name);
    bool IsLoading() const { return static_cast<bool>(_loading); }
    static void SetSceneSource(SceneSource source);

private:
    void AdvanceLoad();
    std::shared_ptr<SceneLoadOperation> _loading;
    int _loadStage = 0;
    std::uint64_t _phaseHandler = 0;

    std::unique_ptr<Scene> _persistentOwner;
    Scene* _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
};

}  // namespace vk
