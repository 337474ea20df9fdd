#pragma once
// Base of everything attached to a scene object. The engine calls the lifecycle hooks; each runs under the
// dispatch guard, so an exception is logged with the object's name and the frame goes on.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace vk {

class GameObject;
class Transform;
class Engine;

// The parts of the engine that find components each frame (the draw list, the cameras) know them by this
// mark, set once by the class's constructor, instead of asking every component what it is.
enum class EngineRole : std::uint8_t { None, Renderer, SpriteMask, SortingGroup, Camera };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    EngineRole engineRole() const { return _engineRole; }
    // A small number for the component's concrete class, given on first use (see ComponentCast.h).
    std::uint32_t classSlot() const { return _classSlot ? _classSlot : AssignClassSlot(); }

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return *_transform; }

    bool enabled() const { return _enabled; }
    // Runs OnEnable/OnDisable inside the call when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines belong to this component and stop when its object is deactivated or destroyed.
    // The first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine started on this component; anything else is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // The start-by-name form: runs the routine that the registered routine method of this name returns (a
    // method taking one text gets `arg`; one taking nothing ignores it). An unknown name is logged.
    RoutineHandle StartRoutineByName(std::string_view method, const std::string& arg = {});
    // Stops every routine started by that name on this component that is still running.
    void StopRoutineByName(std::string_view method);

    std::string DebugName() const override;

protected:
    Component(const Component& other);
    explicit Component(EngineRole role) : _engineRole(role) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the class has none, so the engine stops calling them.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    void DestroyObject(bool immediate) override;

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, kept here: most hooks ask for it
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    int _updateSlot = -1;         // index in the engine's started list
    std::vector<std::pair<std::string, RoutineHandle>>
        _namedRoutines;      // started by name, for the stop by name
    bool _noUpdate = false;  // the class has no Update of its own
    bool _noLateUpdate = false;
    EngineRole _engineRole = EngineRole::None;
    mutable std::uint32_t _classSlot = 0;

    std::uint32_t AssignClassSlot() const;
    void RunAwakeAndEnable();
    void RunDisable();
    void DestroyNow();
};

}  // namespace vk
