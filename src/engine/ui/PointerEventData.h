#pragma once
// What the event system tells a handler about one pointer: where it is and was, where it went down, which
// button, and the objects it is over, pressed on and dragging.

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;  // -1 left, -2 right, -3 middle (the mouse, or the first touch through it)
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, from the bottom-left corner
    Vector2 delta;          // moved since the previous frame
    Vector2 pressPosition;  // where the button went down
    Vector2 scrollDelta;    // wheel movement this frame; positive y scrolls up
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    Ref<GameObject> pointerEnter;           // the object under the pointer
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> rawPointerPress;        // the object that was hit by the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the object hit this frame
    bool overUI = false;                    // the hit is a UI element (not a world collider)
};

}  // namespace vk
