#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Prefetch.h"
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

namespace {
// The roots a scene unload has yet to tear down, as handles (a hook may destroy a root ahead of the walk).
// One stack for every unload, kept for the whole run: an unload allocates nothing, and a large list freed
// would set the general allocator merging every small block freed before it. An unload run from inside
// another's hook takes the stack above the outer one's part.
std::vector<ObjectHandle>& UnloadStack() {
    union Lasting {
        std::vector<ObjectHandle> stack;
        constexpr Lasting() : stack() {}
        ~Lasting() {}
    };
    static constinit Lasting lasting;
    return lasting.stack;
}
}  // namespace

void Scene::DestroyAllImmediate() {
    // Roots last-to-first; each root takes its subtree. Destroy hooks may make new objects: those go in the
    // next round.
    std::vector<ObjectHandle>& stack = UnloadStack();
    const std::size_t first = stack.size();
    for (;;) {
        for (GameObject* root : roots()) stack.push_back(root->Handle());
        if (stack.size() == first) break;
        while (stack.size() > first) {
            // The roots next in line, asked for ahead (a hint only): the one after next, then the next one's
            // transform, whose object the previous round asked for. A big scene's roots are each a miss.
            if (stack.size() - first > 2)
                if (Object* later = ResolveHandle(stack[stack.size() - 3]))
                    PrefetchLines(later, sizeof(GameObject));
            if (stack.size() - first > 1)
                if (auto* next = static_cast<GameObject*>(ResolveHandle(stack[stack.size() - 2])))
                    PrefetchLines(&next->transform(), sizeof(Transform));
            auto* go = static_cast<GameObject*>(ResolveHandle(stack.back()));
            stack.pop_back();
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
