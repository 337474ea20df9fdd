#pragma once
// Where input comes from: the window on the desktop, a script in headless tests. The input system asks its
// source once per frame, at the start of the frame, for everything that happened since the last call.

#include <vector>

#include "engine/input/CursorState.h"
#include "engine/input/InputEvent.h"

namespace vk {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events since the previous call, in the order they happened.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Called when the game changed the cursor picture; a windowed source shows it.
    virtual void ApplyCursor(const CursorState& /*cursor*/) {}
};

}  // namespace vk
