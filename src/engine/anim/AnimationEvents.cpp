/*
 * Finds an event's method through the type registry and calls it on an object's components.
 * Dispatch takes a snapshot of the components, looks up each one's method and has EventArgument
 * point the argument at a field of the event.
 */
#include "engine/anim/AnimationEvents.h"

#include <fmt/format.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// The event's value for the method's one parameter; false when the parameter is of no kind an event holds.
bool EventArgument(const AnimationEvent& e, std::type_index param, bool& flag, ArgRef& out) {
    if (param == typeid(int)) {
        out = {&e.intParameter, param};
    } else if (param == typeid(float)) {
        out = {&e.floatParameter, param};
    } else if (param == typeid(std::string)) {
        out = {&e.stringParameter, param};
    } else if (param == typeid(bool)) {
        // A bool has no field of its own in the event, so it comes from intParameter. The flag
        // lives in the caller, because out keeps its address until the method is invoked.
        flag = e.intParameter != 0;
        out = {&flag, param};
    } else {
        return false;
    }
    return true;
}

}  // namespace

AnimationEvents::Result AnimationEvents::Dispatch(GameObject& go, const AnimationEvent& event) {
    Result result;
    std::vector<Ref<Component>> targets;  // a receiver may add or destroy components
    for (auto& c : go.components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyRequested()) continue;
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
        const MethodInfo* m = info ? info->FindMethod(event.functionName) : nullptr;
        if (!m) continue;
        bool flag = false;
        std::vector<ArgRef> args(m->params.size());
        if (m->params.size() > 1 ||
            (m->params.size() == 1 && !EventArgument(event, m->params[0], flag, args[0]))) {
            // Only the last unfit method is kept; other components still get the event.
            result.unfit = fmt::format("{}.{}", info->name, m->name);
            continue;
        }
        Guarded(c, "animation event", [&] { m->invoke(*c, args); });
        ++result.received;
    }
    return result;
}

}  // namespace vk
