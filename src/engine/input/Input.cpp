/*
 * Answers input queries from one shared InputState, which an engine reset hook replaces with a
 * fresh one. Button and key codes are range-checked before they index the state, so an invalid one
 * reads as not pressed. Key names are turned into codes first and then take the same path. The
 * cursor goes the other way: the game writes it here, and a version number tells readers that it
 * changed.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk {
namespace {

bool ValidButton(int button) {
    return button >= 0 && button < InputState::kButtons;
}
// Code 0 is refused as well, so accepted codes run from 1 to kKeyCodeLimit - 1.
bool ValidKey(KeyCode key) {
    int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeLimit;
}

template <typename Read>
bool ReadNamedKey(std::string_view name, Read read) {
    auto key = KeyFromName(name);
    if (!key) {
        Log::Error("Input: there is no key named '{}'", name);
        return false;
    }
    return read(*key);
}

// A new run starts with nothing pressed and the default cursor.
const bool g_resetHook = (Engine::AddResetHook([] { Input::State() = InputState{}; }), true);

}  // namespace

InputState& Input::State() {
    static InputState state;
    return state;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttonDown[button];
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttonHeld[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttonUp[button];
}
Vector3 Input::mousePosition() {
    return State().pointer;
}
bool Input::pointerMoved() {
    return State().pointer != State().previousPointer;
}
Vector2 Input::mouseScrollDelta() {
    return State().scrollDelta;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}
Touch Input::GetTouch(int index) {
    // Checked while still signed: a negative index would turn into a huge one in the cast below.
    // With no touches, every index is refused.
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input: touch {} asked for, {} present", index, touchCount());
        return {};
    }
    return State().touches[static_cast<std::size_t>(index)];
}
// Refers to the live state, so a caller that needs these touches later must copy them.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keyHeld[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keyDown[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keyUp[static_cast<std::size_t>(key)];
}
bool Input::GetKey(std::string_view name) {
    // The lambda picks the KeyCode overload; the bare overloaded name could not be deduced as a
    // template argument.
    return ReadNamedKey(name, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetKeyDown(std::string_view name) {
    return ReadNamedKey(name, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetKeyUp(std::string_view name) {
    return ReadNamedKey(name, [](KeyCode k) { return GetKeyUp(k); });
}
bool Input::anyKey() {
    // Only buttons 0 to 2 count here besides the keys.
    return State().keyHeld.any() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2);
}
bool Input::anyKeyDown() {
    return State().keyDown.any() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
}
bool Input::backKeyDown() {
    return GetKeyDown(KeyCode::Escape);
}

Vector3 Input::acceleration() {
    return State().acceleration;
}
const std::string& Input::inputString() {
    return State().inputString;
}

void Input::SetCursor(CursorImage image, Vector2 hotSpot) {
    CursorState& c = State().cursor;
    // Scripts set the same picture every frame the pointer moves; only a change reaches the front end.
    if (c.image.name == image.name && c.image.rgba == image.rgba && c.hotSpot == hotSpot) return;
    c.image = std::move(image);
    c.hotSpot = hotSpot;
    // Reached only past the early return, so setting the same picture and hot spot twice raises
    // the version once.
    ++c.version;
}
void Input::ResetCursor() {
    // Goes through the same comparison, so resetting a cursor that is already the default leaves
    // the version alone.
    SetCursor({}, {});
}
const CursorState& Input::cursor() {
    return State().cursor;
}

}  // namespace vk
