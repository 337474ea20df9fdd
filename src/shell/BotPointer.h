#pragma once
// The automatic player's hand: a pointer fed into the input system, so its clicks and drags travel the same
// road as a player's (the event system, the topmost control, the colliders under the camera) and meet what a
// player would meet (a control covered by another, a drop zone that refuses a paper).

#include <optional>

#include "engine/math/Vector.h"

namespace vk {

class GameObject;

class BotPointer {
public:
    // Where the pointer must go for the object: an interface element's rect centre, a world object's collider
    // (else its position) through the main camera; none when it cannot be seen.
    static std::optional<Vector2> ScreenPointOf(const GameObject& target);
    // A world point through the main camera.
    static std::optional<Vector2> ScreenPointOf(Vector3 world);
    // Active and inside the screen, where a player can take it (a form not in use is parked far off it).
    static bool OnScreen(const GameObject* target);

    static void MoveTo(Vector2 screen);
    static void Press(Vector2 screen);
    static void Release(Vector2 screen);
};

}  // namespace vk
