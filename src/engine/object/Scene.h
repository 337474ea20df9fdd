#pragma once
// A loaded scene: it owns its objects, kept in creation order (the order scene queries walk). Each object
// knows its slot, so one leaves in constant time: its slot is left empty, and the list closes up once empty
// slots outnumber the objects, which keeps the cost of destruction with the objects destroyed.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace vk {

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false)
        : _name(std::move(name)), _persistent(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    bool IsPersistent() const { return _persistent; }
    // Every object of the scene in creation order, children included (empty slots skipped).
    class ObjectRange {
    public:
        using Slots = std::vector<std::unique_ptr<GameObject>>;
        class iterator {
        public:
            iterator(Slots::const_iterator at, Slots::const_iterator end) : _at(at), _end(end) { Skip(); }
            const std::unique_ptr<GameObject>& operator*() const { return *_at; }
            iterator& operator++() {
                ++_at;
                Skip();
                return *this;
            }
            bool operator==(const iterator& o) const { return _at == o._at; }

        private:
            void Skip() {
                while (_at != _end && !*_at) ++_at;
            }
            Slots::const_iterator _at, _end;
        };
        ObjectRange(const Slots& slots, std::size_t count) : _slots(slots), _count(count) {}
        iterator begin() const { return {_slots.begin(), _slots.end()}; }
        iterator end() const { return {_slots.end(), _slots.end()}; }
        std::size_t size() const { return _count; }
        bool empty() const { return _count == 0; }

    private:
        const Slots& _slots;
        std::size_t _count;
    };
    ObjectRange objects() const { return {_objects, _objects.size() - _emptySlots}; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The same, kept between calls until an object arrives, leaves, or gains or loses a parent.
    const std::vector<GameObject*>& roots() const;

    // Destroys every object at once, with their disable and destroy hooks.
    void DestroyAllImmediate();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    void RootsChanged() { _rootsValid = false; }
    void Adopt(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject* go);

    std::string _name;
    bool _persistent;
    void CloseUp();

    std::vector<std::unique_ptr<GameObject>> _objects;  // null where an object has left
    std::size_t _emptySlots = 0;
    mutable std::vector<GameObject*> _roots;
    mutable bool _rootsValid = false;
};

}  // namespace vk
