#pragma once
// One raw input happening, in a form every front end can produce: the SDL window translates its events into
// these, the headless script writes them directly. Positions are pixels from the bottom-left corner, y up.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace vk {

struct InputEvent {
    enum class Kind {
        PointerMove,    // position
        PointerButton,  // button (0 primary, 1 secondary, 2 middle), down, position
        Wheel,          // delta (x, y); positive y scrolls up
        Key,            // key, down
        Text,           // text (UTF-8) typed by the player
        TouchBegin,     // finger, position
        TouchMove,      // finger, position
        TouchEnd,       // finger, position
        TouchCancel,    // finger
        Acceleration,   // acceleration (in g; a device lying flat reads (0, 0, -1))
        FocusLost,      // the window lost focus: every held key and button is let go
    };
    Kind kind = Kind::PointerMove;
    Vector2 position;
    Vector2 delta;
    Vector3 acceleration;
    int button = 0;
    int finger = 0;
    KeyCode key = KeyCode::None;
    bool down = false;
    bool fromTouch = false;  // a pointer event the platform made from a touch: it must not feed a touch again
    std::string text;

    static InputEvent PointerMove(Vector2 p) {
        return Make(Kind::PointerMove, [&](InputEvent& e) { e.position = p; });
    }
    static InputEvent Button(int button, bool down, Vector2 p) {
        return Make(Kind::PointerButton, [&](InputEvent& e) {
            e.button = button;
            e.down = down;
            e.position = p;
        });
    }
    static InputEvent Wheel(Vector2 delta) {
        return Make(Kind::Wheel, [&](InputEvent& e) { e.delta = delta; });
    }
    static InputEvent KeyChange(KeyCode key, bool down) {
        return Make(Kind::Key, [&](InputEvent& e) {
            e.key = key;
            e.down = down;
        });
    }
    static InputEvent TextTyped(std::string text) {
        return Make(Kind::Text, [&](InputEvent& e) { e.text = std::move(text); });
    }
    static InputEvent TouchChange(Kind kind, int finger, Vector2 p) {
        return Make(kind, [&](InputEvent& e) {
            e.finger = finger;
            e.position = p;
        });
    }
    static InputEvent Tilt(Vector3 a) {
        return Make(Kind::Acceleration, [&](InputEvent& e) { e.acceleration = a; });
    }

private:
    template <typename F>
    static InputEvent Make(Kind kind, F&& fill) {
        InputEvent e;
        e.kind = kind;
        fill(e);
        return e;
    }
};

}  // namespace vk
