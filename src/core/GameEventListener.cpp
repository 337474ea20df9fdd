/*
 * Joins a listener to its channel on enable and takes it out on disable; a raise walks the joined
 * listeners in turn.
 */
#include "core/GameEventListener.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

void GameEvent::Raise() {
    _listeners.ForEach(
        [&](IGameEventListener& l) { Guarded(this, "OnEventRaised", [&] { l.OnEventRaised(); }); });
}

void GameEventListener::OnEnable() {
    if (GameEvent* e = _gameEvent.Get()) {
        e->AddListener(this);
        _registeredWith.Reset(e);
    }
}

void GameEventListener::OnDisable() {
    // Uses the channel remembered at enable: if SetGameEvent ran since, leaving _gameEvent would
    // keep this pointer in the old list.
    if (GameEvent* e = _registeredWith.Get()) e->RemoveListener(this);
    _registeredWith.Reset();
}

void OnEventRaiser::RaiseEvent() {
    if (GameEvent* e = _gameEvent.Get()) e->Raise();
}

VK_TYPE_NO_FIELDS(GameEvent, Asset);
VK_METHODS(GameEvent, Raise);
VK_TYPE(GameEventListener, Component, _gameEvent, _response);
VK_TYPE(OnEventRaiser, Component, _gameEvent);
VK_METHODS(OnEventRaiser, RaiseEvent);

}  // namespace vk
