#pragma once
// Registration of channels declared with VK_GAME_CHANNEL (include it in the one .cpp that registers them,
// inside namespace vk): the response list reads and writes as the response list it is, the channel is an
// asset and the listener a component with its channel and response.

#include "core/GameEventChannel.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
template <typename... Args>
struct Codec<ResponseList<Args...>>;
}  // namespace vk

// A response that is a response list under another name, for response events used without a channel too.
#define VK_RESPONSE_EVENT_CODEC(Response)                                    \
    template <>                                                              \
    struct Codec<Response> : Codec<typename Response::ResponseList> {        \
        static void Read(Response& v, const Json& in, ReadContext& ctx) {    \
            Codec<typename Response::ResponseList>::Read(v, in, ctx);        \
        }                                                                    \
        static void Write(const Response& v, Json& out, WriteContext& ctx) { \
            Codec<typename Response::ResponseList>::Write(v, out, ctx);      \
        }                                                                    \
    }

#define VK_GAME_CHANNEL_TYPES(Prefix, Listener)     \
    VK_RESPONSE_EVENT_CODEC(Prefix##ResponseEvent); \
    VK_TYPE_NO_FIELDS(Prefix##GameEvent, Asset);    \
    VK_TYPE(Listener, Component, _gameEvent, _response)
