/*
 * Carries a component through its lifecycle hooks and teardown, and passes routine calls on to the
 * engine. Two flags steer this: _awoken pairs Awake with OnDestroy, and _enabledCalled pairs each
 * OnEnable with one OnDisable. Attaching, enabling and activation lead to RunAwakeAndEnable;
 * disabling, deactivation and destruction lead to RunDisable. Destruction is queued on the engine
 * or done at once, and then ends with the object freeing the component.
 */
#include "engine/object/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Only the enabled flag and the role are copied. Object links, lifecycle flags and named routines
// start fresh, so a copy gets its own Awake once attached.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _engineRole(other._engineRole) {}

Component::~Component() = default;

std::uint32_t Component::AssignClassSlot() const {
    // Slots start at 1: 0 marks a component not asked yet.
    static std::unordered_map<std::type_index, std::uint32_t> slots;
    // The size is read before the insertion, so the first class gets 1 and the second 2; a class
    // already present keeps its number.
    auto [it, added] =
        slots.try_emplace(std::type_index(typeid(*this)), static_cast<std::uint32_t>(slots.size() + 1));
    _classSlot = it->second;
    return _classSlot;
}

const std::string& Component::tag() const {
    return _gameObject->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return _gameObject->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && !IsDestroyRequested();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Only the flag changes here in a batch or on an inactive object; RunAwakeAndEnable reads it
    // when activation comes.
    if (!_gameObject || _gameObject->_inBatch || !_gameObject->activeInHierarchy()) return;
    if (enabled)
        RunAwakeAndEnable();
    else
        RunDisable();
}

void Component::RunAwakeAndEnable() {
    // Awake does not depend on _enabled. The flag is set first, so a SetEnabled call from inside
    // Awake cannot run it twice.
    if (!_awoken) {
        _awoken = true;
        Guarded(this, "Awake", [&] { Awake(); });
    }
    // Tested after Awake, which may have disabled the component, switched its object off or asked
    // for destruction.
    if (_enabled && !_enabledCalled && !IsDestroyRequested() && _gameObject->activeInHierarchy()) {
        _enabledCalled = true;
        if (_engineRole != EngineRole::None) Engine::Current().TrackEnabled(*this, true);
        Guarded(this, "OnEnable", [&] { OnEnable(); });
        if (!_started && !_startQueued) Engine::Current().QueueStart(*this);
    }
}

void Component::RunDisable() {
    if (!_enabledCalled) return;
    _enabledCalled = false;
    if (_engineRole != EngineRole::None) Engine::Current().TrackEnabled(*this, false);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
}

void Component::DestroyObject(bool immediate) {
    if (!immediate) {
        MarkDestroyRequested();
        Engine::Current().QueueDestroy(*this);
        return;
    }
    DestroyNow();
}

void Component::DestroyNow() {
    if (!_gameObject) return;
    // The mark comes before the hooks: if OnDisable enables the component again, RunAwakeAndEnable
    // refuses to call OnEnable.
    MarkDestroyRequested();
    RunDisable();
    Engine::Current().Routines().StopAll(*this);
    if (_awoken) {
        _awoken = false;  // OnDestroy runs once
        Guarded(this, "OnDestroy", [&] { OnDestroy(); });
    }
    Engine::Current().ForgetComponent(*this);
    _gameObject->RemoveComponent(this);  // frees this component
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle, this);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this);
}

RoutineHandle Component::StartRoutineByName(std::string_view method, const std::string& arg) {
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m || !m->makeRoutine) {
        Log::Error("'{}' has no routine named '{}'", DebugName(), method);
        return {};
    }
    std::vector<ArgRef> args;
    if (m->params.size() == 1 && m->params[0] == typeid(std::string)) {
        args.push_back({&arg, typeid(std::string)});
    } else if (!m->params.empty()) {
        Log::Error("The routine '{}' of '{}' cannot be started by name: it takes other than one text", method,
                   DebugName());
        return {};
    }
    // Finished routines are dropped at each start, so the list does not grow with every call.
    std::erase_if(_namedRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
    RoutineHandle handle = StartRoutine(m->makeRoutine(*this, args));
    // The first step has already run, so a routine that ended in it is not recorded.
    if (handle.IsRunning()) _namedRoutines.emplace_back(std::string(method), handle);
    return handle;
}

void Component::StopRoutineByName(std::string_view method) {
    // The old list is moved out so that routines still running under other names can be put back
    // during the walk.
    auto named = std::move(_namedRoutines);
    _namedRoutines.clear();
    for (auto& [name, handle] : named) {
        if (name == method)
            StopRoutine(handle);
        else if (handle.IsRunning())
            _namedRoutines.emplace_back(std::move(name), handle);
    }
}

std::string Component::DebugName() const {
    return (_gameObject ? _gameObject->DebugName() : std::string("<detached>")) + " (" +
           ReadableTypeName(typeid(*this)) + ")";
}

}  // namespace vk
