#pragma once
// Base of everything attached to a scene object. The engine calls the lifecycle hooks; each runs under the
// dispatch guard, so an exception is logged with the object's name and the frame goes on.

#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace vk {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    void DestroyObject(bool immediate) override;

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    int _updateSlot = -1;         // index in the engine's started list
    std::vector<std::pair<std::string, RoutineHandle>>
        _namedRoutines;  // started by name, for the stop by name

    void RunAwakeAndEnable();
    void RunDisable();
    void DestroyNow();
};

}  // namespace vk
