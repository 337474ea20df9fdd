/*
 * Reads, writes and runs calls that are wired in data. Reading has two stages: each array entry is
 * parsed at once into its slot, while finding the method and decoding the argument are deferred
 * through the read context, because both need the target object to be set. Running a call uses the
 * method bound by that stage, or looks it up from the target when there is none, and then picks
 * the arguments by type. Writing puts out the raw argument kept from reading, not the decoded one.
 */
#include "engine/reflect/ResponseList.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// Searches from the object's dynamic type, so a method declared by its derived class is found as
// well as an inherited one. Null means that the type is not registered or has no such method.
const MethodInfo* FindMethodOn(const Object& target, std::string_view name) {
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(target)));
    return info ? info->FindMethod(name) : nullptr;
}

// The values a call passes: its fixed argument, or those of the invocation that the method takes.
bool ChooseArguments(const MethodInfo& m, const ResponseCall& call, const std::vector<ArgRef>& dynamicArgs,
                     std::vector<ArgRef>& out) {
    if (m.params.empty()) return true;
    // A fixed argument wins over the invocation's values. Its type is not compared here, because
    // the method's own decodeArg produced it.
    if (call.Arg && m.params.size() == 1) {
        out.push_back(call.Arg.Ref());
        return true;
    }
    if (m.params.size() == 1) {
        // The first value of exactly the parameter's type is taken: from the values (Object*,
        // int), a method that takes an int gets the second.
        for (const ArgRef& a : dynamicArgs)
            if (a.type == m.params[0]) {
                out.push_back(a);
                return true;
            }
        return false;
    }
    // With two or more parameters the invocation's values must match in number, type and order; a
    // fixed argument plays no part.
    if (dynamicArgs.size() != m.params.size()) return false;
    for (std::size_t i = 0; i < dynamicArgs.size(); ++i)
        if (dynamicArgs[i].type != m.params[i]) return false;
    out = dynamicArgs;
    return true;
}

}  // namespace

void ResponseListBase::InvokeCalls(const std::vector<ArgRef>& dynamicArgs) const {
    // Index-based: a call may change the list it belongs to.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const ResponseCall& call = calls[i];
        Object* target = call.Target.Get();
        if (!target) continue;  // its object has gone
        // A successful lookup is kept in the call for later invocations; a failed one leaves null
        // and is tried again next time.
        if (!call.method) call.method = FindMethodOn(*target, call.Method);
        if (!call.method) {
            Log::Error("Response: '{}' has no method '{}'", target->DebugName(), call.Method);
            continue;
        }
        std::vector<ArgRef> args;
        if (!ChooseArguments(*call.method, call, dynamicArgs, args)) {
            Log::Error("Response: the method '{}' of '{}' needs an argument this call does not give",
                       call.Method, target->DebugName());
            continue;
        }
        const MethodInfo* m = call.method;
        Guarded(target, call.Method, [&] { m->invoke(*target, args); });
    }
}

namespace detail {

void ReadResponseCalls(std::vector<ResponseCall>& calls, const Json& in, ReadContext& ctx,
                       std::vector<std::type_index> invokeTypes) {
    calls.clear();
    if (!in.is_array()) return ReportKind(ctx, "an array of calls", in);
    // Sized once before the loop, because the callbacks below keep pointers to the elements and
    // growing the vector would move them.
    calls.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        MemberScope scope(ctx, fmt::format("[{}]", i));
        const Json& e = in[i];
        if (!e.is_object()) {
            ReportKind(ctx, "a call {\"$obj\": ..., \"Method\": ...}", e);
            continue;
        }
        ResponseCall* call = &calls[i];
        Json target = Json::object();
        bool ok = true;
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& key = it.key();
            if (key == "$obj" || key == "$ref") {
                target[key] = *it;
            } else if (key == "Method") {
                if (it->is_string())
                    call->Method = it->get<std::string>();
                else {
                    MemberScope m(ctx, "Method");
                    ReportKind(ctx, "a method name", *it);
                    ok = false;
                }
            } else if (key == "Arg") {
                // An explicit null counts as no argument, since the deferred step and the writer
                // both test ArgData for null.
                call->ArgData = *it;
            } else {
                ctx.Error(fmt::format("unknown member '{}' of a response call", key));
                ok = false;
            }
        }
        if (call->Method.empty() && ok) {
            ctx.Error("a response call names no \"Method\"");
            continue;
        }
        if (target.empty()) {
            ctx.Error("a response call names no target (\"$obj\" or \"$ref\")");
            continue;
        }
        ReadReference(target, ctx, typeid(Object), [call](Object* o) {
            call->Target.Reset(o);
            return true;
        });
        // The scope ends with this iteration, so the path is kept as text and pushed again later
        // for the deferred errors to name the right entry.
        std::string member = ctx.MemberPath();
        ReadContext* c = &ctx;
        // The context and the list's elements are held by pointer, so both must stay in place
        // until this step has run.
        ctx.Defer([c, call, member, invokeTypes] {
            Object* obj = call->Target.Get();
            if (!obj) return;  // the unresolved target is already reported
            c->Push(member);
            const MethodInfo* m = FindMethodOn(*obj, call->Method);
            if (!m) {
                c->Error(
                    fmt::format("unknown method '{}' of {}", call->Method, ReadableTypeName(typeid(*obj))));
            } else if (!call->ArgData.is_null()) {
                if (!m->decodeArg)
                    c->Error(fmt::format("the method '{}' takes no argument from data", call->Method));
                else {
                    MemberScope arg(*c, "Arg");
                    call->Arg = m->decodeArg(call->ArgData, *c);
                }
            } else if (m->params.size() == 1 &&
                       std::find(invokeTypes.begin(), invokeTypes.end(), m->params[0]) == invokeTypes.end()) {
                // Without "Arg", a single parameter must be one of the types the response passes:
                // if it passes (Object*, int), a method taking a string is reported here and one
                // taking an int is accepted.
                c->Error(fmt::format("the method '{}' needs an \"Arg\"", call->Method));
            } else if (m->params.size() == 2 && m->params != invokeTypes) {
                c->Error(
                    fmt::format("the method '{}' takes values this response does not give", call->Method));
            }
            call->method = m;
            c->Pop();
        });
    }
}

void WriteResponseCalls(const std::vector<ResponseCall>& calls, Json& out, WriteContext& ctx) {
    out = Json::array();
    for (const ResponseCall& call : calls) {
        Json e = ctx.WriteReference(call.Target.Get());
        if (!e.is_object()) continue;  // the target has gone: nothing to call
        e["Method"] = call.Method;
        if (!call.ArgData.is_null()) e["Arg"] = call.ArgData;
        out.push_back(std::move(e));
    }
}

}  // namespace detail

}  // namespace vk
