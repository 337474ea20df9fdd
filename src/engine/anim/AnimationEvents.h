#pragma once
// Animation events call methods by name: the methods registered with VK_METHODS on the components of the
// animated object, as buttons and response lists do. A method takes nothing, or one int, float, bool or
// string, given from the event's matching parameter.

#include <string>

#include "engine/anim/AnimationClip.h"

namespace vk {

class GameObject;

class AnimationEvents {
public:
    struct Result {
        int received = 0;   // components whose method was called
        std::string unfit;  // a method of that name whose parameters no event can give, if any
    };
    // Calls the event's method on every component of `go` that has it, each under the dispatch guard.
    static Result Dispatch(GameObject& go, const AnimationEvent& event);
};

}  // namespace vk
