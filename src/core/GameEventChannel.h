#pragma once
// Declares one typed channel beside its payload: the channel asset PrefixGameEvent, the response list
// PrefixResponseEvent (sender object, payload) and the listener component. Each subsystem declares its own
// channels in its own folder; the subsystem's .cpp registers them with VK_GAME_CHANNEL_TYPES.

#include "core/GameEventListener.h"

#define VK_GAME_CHANNEL(Prefix, Listener, T)                                          \
    class Prefix##GameEvent : public ::vk::TypedGameEvent<T> {};                      \
    class Prefix##ResponseEvent : public ::vk::ResponseList<::vk::GameObject*, T> {}; \
    class Listener : public ::vk::TypedGameEventListener<Prefix##GameEvent, Prefix##ResponseEvent, T> {}
