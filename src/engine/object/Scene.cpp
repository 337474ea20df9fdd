#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace vk {

Scene::~Scene() { DestroyAllImmediate(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& go : _objects)
        if (!go->transform().parent()) roots.push_back(go.get());
    return roots;
}

void Scene::DestroyAllImmediate() {
    // Roots last-to-first; each root takes its subtree.
    while (!_objects.empty()) {
        auto roots = GetRootGameObjects();
        if (roots.empty()) break;
        Object::DestroyImmediate(roots.back());
    }
    _objects.clear();
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->_scene = this;
    _objects.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    auto it = std::find_if(_objects.begin(), _objects.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    if (it == _objects.end()) return nullptr;
    auto owned = std::move(*it);
    _objects.erase(it);
    owned->_scene = nullptr;
    return owned;
}

}  // namespace vk
