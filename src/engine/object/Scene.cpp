#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace vk {

Scene::~Scene() {
    DestroyAllImmediate();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return roots();
}

const std::vector<GameObject*>& Scene::roots() const {
    if (!_rootsValid) {
        _roots.clear();
        for (auto& go : _objects)
            if (go && !go->transform().parent()) _roots.push_back(go.get());
        _rootsValid = true;
    }
    return _roots;
}

void Scene::DestroyAllImmediate() {
    // Roots last-to-first; each root takes its subtree. Destroy hooks may make new objects: those go in the
    // next round.
    for (;;) {
        std::vector<Ref<GameObject>> roots;
        for (auto& go : _objects)
            if (go && !go->transform().parent()) roots.emplace_back(go.get());
        if (roots.empty()) break;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            GameObject* go = it->Get();
            if (go && go->scene() == this && !go->transform().parent()) Object::DestroyImmediate(go);
        }
    }
    _objects.clear();
    _emptySlots = 0;
    _rootsValid = false;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->_scene = this;
    go->_sceneSlot = _objects.size();
    _rootsValid = false;
    _objects.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    if (!go || go->_scene != this || go->_sceneSlot >= _objects.size() ||
        _objects[go->_sceneSlot].get() != go)
        return nullptr;
    auto owned = std::move(_objects[go->_sceneSlot]);
    owned->_scene = nullptr;
    _rootsValid = false;
    // Slots at the end are dropped at once; others wait for the list to close up.
    if (go->_sceneSlot + 1 == _objects.size()) {
        _objects.pop_back();
        while (!_objects.empty() && !_objects.back()) {
            _objects.pop_back();
            --_emptySlots;
        }
    } else {
        ++_emptySlots;
        if (_emptySlots > 64 && _emptySlots * 2 > _objects.size()) CloseUp();
    }
    return owned;
}

void Scene::CloseUp() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i]) continue;
        _objects[i]->_sceneSlot = kept;
        if (i != kept) _objects[kept] = std::move(_objects[i]);
        ++kept;
    }
    _objects.resize(kept);
    _emptySlots = 0;
}

}  // namespace vk
