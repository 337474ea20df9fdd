#pragma once
// One finger on the screen during one frame.

#include "engine/math/Vector.h"

namespace vk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, from the bottom-left corner
    Vector2 deltaPosition;  // moved since the previous frame
    float deltaTime = 0;    // seconds since the touch last changed
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace vk
