#pragma once
// A loaded scene: it owns its objects, kept in creation order (the order scene queries walk).

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace vk {

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : _name(std::move(name)), _persistent(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    bool IsPersistent() const { return _persistent; }
    // Every object of the scene in creation order, children included.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Destroys every object at once, with their disable and destroy hooks.
    void DestroyAllImmediate();

private:
    friend class GameObject;
    friend class SceneManager;
    void Adopt(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject* go);

    std::string _name;
    bool _persistent;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace vk
