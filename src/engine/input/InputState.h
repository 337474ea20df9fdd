#pragma once
// What the input looks like during the current frame. The input system rewrites it at the start of each
// frame; `Input` reads it.

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/CursorState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace vk {

struct InputState {
    static constexpr int kButtons = 3;

    Vector2 pointer;          // pixels from the bottom-left corner
    Vector2 previousPointer;  // where it was in the previous frame
    std::array<bool, kButtons> buttonHeld{};
    std::array<bool, kButtons> buttonDown{};
    std::array<bool, kButtons> buttonUp{};
    Vector2 scrollDelta;

    std::bitset<kKeyCodeLimit> keyHeld;
    std::bitset<kKeyCodeLimit> keyDown;
    std::bitset<kKeyCodeLimit> keyUp;

    std::vector<Touch> touches;
    Vector3 acceleration{0, 0, -1};
    std::string inputString;  // text typed during this frame
    CursorState cursor;
};

}  // namespace vk
