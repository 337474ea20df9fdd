#pragma once
// The running game's input, read the way the scripts expect: pointer buttons pressed, held and released this
// frame, touches with phases, keys by code or by name, the back key, device tilt, typed text and the cursor.
// Everything is the state of the current frame, rewritten at the frame's start by the input system.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/CursorState.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace vk {

class Input {
public:
    // Pointer buttons: 0 primary, 1 secondary, 2 middle. A touch counts as the primary button.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner of the screen; z is 0.
    static Vector3 mousePosition();
    static bool pointerMoved();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // The touch at `index` (0..touchCount()-1); a default touch, with an error line, when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name ("enter", "up", "a"); an unknown name logs an error and reads as not pressed.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();
    // The back key went down this frame: Escape on the desktop.
    static bool backKeyDown();

    // The device's acceleration in g; lying flat it reads (0, 0, -1). On the desktop the arrow keys tilt it.
    static Vector3 acceleration();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    static void SetCursor(CursorImage image, Vector2 hotSpot);
    static void ResetCursor();
    static const CursorState& cursor();

    static InputState& State();
};

}  // namespace vk
