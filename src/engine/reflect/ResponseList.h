#pragma once
// A list of calls wired in data: each names a target object (in the same document or an asset), one of its
// registered methods and, optionally, a fixed argument:
//
//   "_response": [{"$obj": "Desk/Clock#Clock", "Method": "StartClock"}, {"$obj": "Door", "Method":
//   "SetActive", "Arg": false}]
//
// Invoking passes the caller's values (sender, payload) to methods that take them and have no fixed argument.
// Code adds plain callbacks with AddListener; they run after the wired calls.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object/Guard.h"
#include "engine/object/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

namespace vk {

struct ResponseCall {
    Ref<Object> Target;
    std::string Method;
    Json ArgData;  // the fixed argument as written, or null
    BoundArg Arg;
    mutable const MethodInfo* method = nullptr;
};

class ResponseListBase {
public:
    std::vector<ResponseCall> calls;
    bool Empty() const { return calls.empty(); }

protected:
    // Runs the wired calls; `dynamicArgs` are the values of this invocation.
    void InvokeCalls(const std::vector<ArgRef>& dynamicArgs) const;
};

template <typename... Args>
class ResponseList : public ResponseListBase {
public:
    using Callback = std::function<void(Args...)>;
    void AddListener(Callback cb) { _callbacks.push_back(std::move(cb)); }
    void RemoveAllListeners() { _callbacks.clear(); }
    std::size_t CallbackCount() const { return _callbacks.size(); }

    void Invoke(Args... args) const {
        InvokeCalls({ArgRef{static_cast<const void*>(&args), typeid(std::decay_t<Args>)}...});
        // A callback may add another; only those present when the invocation began run.
        auto callbacks = _callbacks;
        for (auto& cb : callbacks) Guarded(nullptr, "response callback", [&] { cb(args...); });
    }

private:
    std::vector<Callback> _callbacks;
};

namespace detail {
// Reads the wired calls; the method bindings are checked once the document's references are set.
void ReadResponseCalls(std::vector<ResponseCall>& calls, const Json& in, ReadContext& ctx,
                       std::vector<std::type_index> invokeTypes);
void WriteResponseCalls(const std::vector<ResponseCall>& calls, Json& out, WriteContext& ctx);
}  // namespace detail

template <typename... Args>
struct Codec<ResponseList<Args...>> {
    static void Read(ResponseList<Args...>& v, const Json& in, ReadContext& ctx) {
        detail::ReadResponseCalls(v.calls, in, ctx, {std::type_index(typeid(std::decay_t<Args>))...});
    }
    static void Write(const ResponseList<Args...>& v, Json& out, WriteContext& ctx) {
        detail::WriteResponseCalls(v.calls, out, ctx);
    }
};

}  // namespace vk
