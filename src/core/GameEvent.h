#pragma once
// Event channels: data assets that components raise and listen to. `GameEvent` carries a plain signal;
// `TypedGameEvent<T>` carries the raiser's scene object and one payload value. Delivery follows ListenerList.

#include "core/ListenerList.h"
#include "engine/assets/Asset.h"
#include "engine/object/Guard.h"
#include "engine/object/RunTime.h"

namespace vk {

class GameObject;

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

template <typename T>
class IGameEventListenerT {
public:
    virtual ~IGameEventListenerT() = default;
    virtual void OnEventRaised(GameObject* sender, T& value) = 0;
};

class GameEvent : public Asset {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;  // a copy starts without listeners
    void Raise();
    void AddListener(IGameEventListener* listener) { _listeners.Add(listener); }
    void RemoveListener(IGameEventListener* listener) { _listeners.Remove(listener); }
    std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    RunTime<ListenerList<IGameEventListener>> _listeners;
};

template <typename T>
class TypedGameEvent : public Asset {
public:
    TypedGameEvent() = default;
    TypedGameEvent(const TypedGameEvent&) = default;
    // Every listener sees the same payload object: one that changes it changes what later listeners see.
    void Raise(GameObject* sender, T value) {
        _listeners.ForEach([&](IGameEventListenerT<T>& l) {
            Guarded(this, "OnEventRaised", [&] { l.OnEventRaised(sender, value); });
        });
    }
    void AddListener(IGameEventListenerT<T>* listener) { _listeners.Add(listener); }
    void RemoveListener(IGameEventListenerT<T>* listener) { _listeners.Remove(listener); }
    std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    RunTime<ListenerList<IGameEventListenerT<T>>> _listeners;
};

}  // namespace vk
