#pragma once
// Scene components that hear a channel while they are enabled and forward each raise to a response wired in
// data. The typed form forwards the sender object and the payload.

#include "core/GameEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class GameEventListener : public Component, public IGameEventListener {
    VK_REFLECTABLE;

public:
    GameEventListener() = default;
    GameEventListener(const GameEventListener&) = default;

    void OnEventRaised() override { _response.Invoke(); }
    // Takes effect at the next enable: the listener neither leaves the old channel nor joins the new one now.
    void SetGameEvent(GameEvent* gameEvent) { _gameEvent.Reset(gameEvent); }
    void SetResponse(std::function<void()> action) { _response.AddListener(std::move(action)); }
    GameEvent* gameEvent() const { return _gameEvent.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameEvent> _gameEvent;
    ResponseList<> _response;
    RunTime<Ref<GameEvent>> _registeredWith;  // the channel this listener joined, so it leaves the same one
};

// TEvent is the channel (a TypedGameEvent<T>), TResponse the response list (sender object, T).
template <typename TEvent, typename TResponse, typename T>
class TypedGameEventListener : public Component, public IGameEventListenerT<T> {
    VK_REFLECTABLE;

public:
    TypedGameEventListener() = default;
    TypedGameEventListener(const TypedGameEventListener&) = default;

    void OnEventRaised(GameObject* sender, T& value) override { _response.Invoke(sender, value); }
    TResponse& response() { return _response; }

protected:
    void OnEnable() override {
        if (TEvent* e = _gameEvent.Get()) {
            e->AddListener(this);
            _registeredWith.Reset(e);
        }
    }
    void OnDisable() override {
        if (TEvent* e = _registeredWith.Get()) e->RemoveListener(this);
        _registeredWith.Reset();
    }

    Ref<TEvent> _gameEvent;
    TResponse _response;

private:
    RunTime<Ref<TEvent>> _registeredWith;
};

// Raises its channel from a button or an animation event.
class OnEventRaiser : public Component {
    VK_REFLECTABLE;

public:
    void RaiseEvent();
    void SetGameEvent(GameEvent* gameEvent) { _gameEvent.Reset(gameEvent); }

private:
    Ref<GameEvent> _gameEvent;
};

}  // namespace vk
