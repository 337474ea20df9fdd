/*
 * Keeps a list of invokers for each event name and runs that list against an object's components.
 * Add appends to the table that Dispatch reads, so several classes can share a method name; an
 * invoker whose type does not match returns false and is not counted.
 */
#include "engine/anim/AnimationEventRegistry.h"

#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Ref.h"

namespace vk {

namespace {
std::unordered_map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>>&
Table() {
    static std::unordered_map<std::string,
                              std::vector<std::function<bool(Component&, const AnimationEvent&)>>>
        t;
    return t;
}
}  // namespace

void AnimationEventRegistry::Add(std::string name, Invoker invoker) {
    Table()[std::move(name)].push_back(invoker);
}

int AnimationEventRegistry::Dispatch(GameObject& go, const AnimationEvent& event) {
    auto it = Table().find(event.functionName);
    if (it == Table().end()) return 0;
    std::vector<Ref<Component>> targets;  // a receiver may add or destroy components
    for (auto& c : go.components()) targets.emplace_back(c.get());
    int received = 0;
    for (auto& ref : targets) {
        for (auto& invoke : it->second) {
            // Looked up again before each invoker, as the one before may have destroyed the
            // component.
            Component* c = ref.Get();
            if (!c || c->IsDestroyRequested()) break;
            Guarded(c, "animation event", [&] { received += invoke(*c, event) ? 1 : 0; });
        }
    }
    return received;
}

}  // namespace vk
