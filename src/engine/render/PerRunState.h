#pragma once
// State of the render module that lives for one run: made on first use, put back to its defaults when an
// engine starts or ends.

#include "engine/Engine.h"

namespace vk {

template <typename T>
T& PerRunState() {
    static T state;
    static const bool hooked = [] {
        Engine::AddResetHook([] { state = T{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace vk
