#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform, ordered components and children.
// Objects are owned by their scene; everyone else holds Ref<GameObject> or a pointer for the current call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectStorage.h"

namespace vk {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // An object's lists live in the object storage beside the object (see ObjectStorageAllocator).
    using ComponentList =
        std::vector<std::unique_ptr<Component>, ObjectStorageAllocator<std::unique_ptr<Component>>>;
    using DrawableList = std::vector<Component*, ObjectStorageAllocator<Component*>>;

    // Creates an object in the active scene (or under `parent`), active, with a Transform.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs the enable/disable hooks of the subtree inside the call.
    void SetActive(bool active);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Adds a component; on an active object its Awake and OnEnable run inside the call.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    const ComponentList& components() const { return _components; }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->IsDestroyRequested())
                if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->IsDestroyRequested())
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth-first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // Self first, then each parent upwards.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy())
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    // Scene queries over the loaded scenes: the persistent scene first, then creation order; active only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Deep copy of a live object and its subtree. References inside the copied subtree point to the copies.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    std::string DebugName() const override;
    GameObject* ParentObject() const;

    // Enabled renderers, masks and sorting groups on this object and below it (the draw list skips a part of
    // the hierarchy without any).
    std::uint32_t drawablesBelow() const { return _drawablesBelow; }
    // Its own enabled renderers, masks and sorting groups, in component order.
    const DrawableList& drawables() const { return _drawables; }
    // The object's place in its scene's list: objects made earlier come first.
    std::size_t sceneSlot() const { return _sceneSlot; }

protected:
    void DestroyObject(bool immediate) override;

public:
    // Only Create makes objects; the key keeps the constructor out of other hands.
    struct CreateKey {
        explicit CreateKey() = default;
    };
    GameObject(CreateKey, std::string name);

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    Component* Attach(std::unique_ptr<Component> c);
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    bool VisitSubtreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // Hierarchy activation: Awake/OnEnable going active, OnDisable going inactive (parent first).
    void PropagateActive(bool nowActive);
    void RunActivationHooks();
    void RemoveComponent(Component* c);
    void DestroyNow();
    void CollectSubtree(std::vector<GameObject*>& out);
    void RunDestroyHooks();
    void MarkSubtreeDestroyRequested();
    void CountDrawable(int delta);
    void TrackDrawable(Component& c, bool enabled);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::size_t _sceneSlot = 0;  // the object's place in its scene's list
    std::uint32_t _drawablesBelow = 0;
    DrawableList _drawables;
    ComponentList _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inBatch = false;  // built inside an activation batch: hooks wait for the batch to end
    bool _destroying = false;
};

}  // namespace vk

// Component's lookups forward to its object.

namespace vk {
template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace vk
