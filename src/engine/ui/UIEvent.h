#pragma once
// A widget's listener list (a button's onClick, a slider's onValueChanged): listeners are added and all
// removed by the code that wires the screen, and each one runs under the dispatch guard, so one that throws
// is logged and the others still run. A scene file wires calls to registered methods in the response-list
// form ([{"$obj": "Canvas/Panel#Counter", "Method": "Count"}]); they run before the listeners.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/Signal.h"
#include "engine/object/Guard.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        Connection c = _signal.Connect([fn = std::move(listener)](Args... args) {
            Guarded(nullptr, "UI listener", [&] { fn(args...); });
        });
        std::uint64_t id = c.Id();
        c.Release();
        return id;
    }
    void RemoveListener(std::uint64_t id) { _signal.Disconnect(id); }
    void RemoveAllListeners() { _signal.DisconnectAll(); }
    std::size_t listenerCount() const { return _signal.Count(); }
    void Invoke(Args... args) {
        _wired.Invoke(args...);
        _signal.Raise(args...);
    }

    ResponseList<Args...>& wired() { return _wired; }
    const ResponseList<Args...>& wired() const { return _wired; }

private:
    ResponseList<Args...> _wired;  // calls from data
    Signal<Args...> _signal;
};

template <typename... Args>
struct Codec<UIEvent<Args...>> {
    static void Read(UIEvent<Args...>& v, const Json& in, ReadContext& ctx) {
        Codec<ResponseList<Args...>>::Read(v.wired(), in, ctx);
    }
    static void Write(const UIEvent<Args...>& v, Json& out, WriteContext& ctx) {
        Codec<ResponseList<Args...>>::Write(v.wired(), out, ctx);
    }
};

}  // namespace vk
