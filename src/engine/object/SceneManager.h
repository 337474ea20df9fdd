#pragma once
// The loaded scenes: the persistent scene (objects kept across scene loads) and the active scene, where new
// objects are created. Loading scenes from resources plugs in through SetSceneLoader.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Scene.h"

namespace vk {

class GameObject;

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

private:
    std::unique_ptr<Scene> _persistentOwner;
    Scene* _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
};

}  // namespace vk
