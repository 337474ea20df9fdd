#pragma once
// Events the game feeds its own input system (the automatic test player's pointer): taken in the next input
// phase after the device's events, so they travel the same road as a player's. Emptied when an engine starts
// or ends.

#include <vector>

#include "engine/input/InputEvent.h"

namespace vk {

class InputInjector {
public:
    static void Inject(InputEvent event);
    // Moves every queued event to the end of `out`.
    static void TakeAll(std::vector<InputEvent>& out);
    static bool Pending();
};

}  // namespace vk
