#pragma once
// The methods animation events may call, by name. An event calls every registered method of that name on the
// components of the animated object.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Component.h"

namespace vk {

class AnimationEventRegistry {
public:
    // A method with no argument, or one int, float or string argument taken from the event.
    template <typename T, typename... A>
    requires(sizeof...(A) <= 1) static void Register(std::string name, void (T::*method)(A...)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) -> bool {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)(Argument<std::decay_t<A>>(e)...);
            return true;
        });
    }

    // Calls the event's method on every component of `go` that has it, each under the dispatch guard.
    // Returns how many received it.
    static int Dispatch(GameObject& go, const AnimationEvent& event);

private:
    template <typename A>
    static A Argument(const AnimationEvent& e) {
        if constexpr (std::is_same_v<A, int>)
            return e.intParameter;
        else if constexpr (std::is_same_v<A, float>)
            return e.floatParameter;
        else
            return e.stringParameter;
    }
    // True when the component was of the method's type (and so received the call).
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;
    static void Add(std::string name, Invoker invoker);
};

}  // namespace vk
