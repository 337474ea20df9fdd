/*
 * Holds scheduled events in a map ordered by frame number and hands them out as the engine's frame
 * count reaches them. Every helper builds one or more events and files them through At, so clicks,
 * drags and key taps are just several single events. Poll delivers what is due and removes it, and
 * the script is finished when the map is empty.
 */
#include "engine/backend/null/ScriptedInput.h"

#include "engine/time/Time.h"

namespace vk {

// Calls may come in any frame order, since the map sorts them.
void ScriptedInput::At(std::int64_t frame, InputEvent e) {
    _script.emplace(frame, std::move(e));
}

void ScriptedInput::PressAt(std::int64_t frame, Vector2 p, int button) {
    At(frame, InputEvent::Button(button, true, p));
}
void ScriptedInput::ReleaseAt(std::int64_t frame, Vector2 p, int button) {
    At(frame, InputEvent::Button(button, false, p));
}
void ScriptedInput::MoveAt(std::int64_t frame, Vector2 p) {
    At(frame, InputEvent::PointerMove(p));
}
void ScriptedInput::ClickAt(std::int64_t frame, Vector2 p, int button) {
    PressAt(frame, p, button);
    // The release waits a frame so that the press and the release arrive in separate polls.
    ReleaseAt(frame + 1, p, button);
}
// Three points at frame 5 give a press at 5, moves at 6 and 7 and a release at 8. A single point
// acts like a click, and an empty path schedules nothing.
void ScriptedInput::DragAt(std::int64_t frame, const std::vector<Vector2>& path, int button) {
    if (path.empty()) return;
    PressAt(frame, path.front(), button);
    for (std::size_t i = 1; i < path.size(); ++i) MoveAt(frame + static_cast<std::int64_t>(i), path[i]);
    ReleaseAt(frame + static_cast<std::int64_t>(path.size()), path.back(), button);
}

void ScriptedInput::KeyDownAt(std::int64_t frame, KeyCode key) {
    At(frame, InputEvent::KeyChange(key, true));
}
void ScriptedInput::KeyUpAt(std::int64_t frame, KeyCode key) {
    At(frame, InputEvent::KeyChange(key, false));
}
void ScriptedInput::TapKeyAt(std::int64_t frame, KeyCode key) {
    KeyDownAt(frame, key);
    KeyUpAt(frame + 1, key);
}

void ScriptedInput::TouchBeginAt(std::int64_t frame, int finger, Vector2 p) {
    At(frame, InputEvent::TouchChange(InputEvent::Kind::TouchBegin, finger, p));
}
void ScriptedInput::TouchMoveAt(std::int64_t frame, int finger, Vector2 p) {
    At(frame, InputEvent::TouchChange(InputEvent::Kind::TouchMove, finger, p));
}
void ScriptedInput::TouchEndAt(std::int64_t frame, int finger, Vector2 p) {
    At(frame, InputEvent::TouchChange(InputEvent::Kind::TouchEnd, finger, p));
}
void ScriptedInput::TouchCancelAt(std::int64_t frame, int finger) {
    // A cancel takes no position from the caller; a default point is passed in its place.
    At(frame, InputEvent::TouchChange(InputEvent::Kind::TouchCancel, finger, {}));
}

void ScriptedInput::WheelAt(std::int64_t frame, Vector2 delta) {
    At(frame, InputEvent::Wheel(delta));
}
void ScriptedInput::TypeAt(std::int64_t frame, std::string text) {
    At(frame, InputEvent::TextTyped(std::move(text)));
}
void ScriptedInput::TiltAt(std::int64_t frame, Vector3 acceleration) {
    At(frame, InputEvent::Tilt(acceleration));
}

// Appends to `out` and leaves what is already in it.
void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    const std::int64_t now = Time::FrameCount();
    // The first event later than now, so overdue ones are included: at frame 4, events for 2 and 4
    // go out and one for 5 stays.
    auto end = _script.upper_bound(now);
    // A multimap keeps events of one frame in the order they were scheduled.
    for (auto it = _script.begin(); it != end; ++it) out.push_back(it->second);
    // Erasing the delivered range keeps the next poll from sending it again and lets Finished
    // become true.
    _script.erase(_script.begin(), end);
}

}  // namespace vk
