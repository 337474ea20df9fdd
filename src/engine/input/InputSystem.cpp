/*
 * Each frame this gathers raw events into one list and folds them, in arrival order, into the
 * shared state that Input::State() returns. BeginFrame clears what belonged to the last frame and
 * lets through the releases held back from it, Apply routes each event to its handler, and
 * EndFrame publishes the tracked touches. Buttons, keys and touches follow one rule: a release in
 * the frame of its press waits for the next BeginFrame. The mouse and the pinch are turned into
 * touches with negative raw ids, so they go through the same TouchBegin, TouchMove and TouchEnd as
 * real fingers.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSource.h"
#include "engine/time/Time.h"

namespace vk {
namespace {
// Ctrl with the wheel: the two fingers start this far either side of the pointer and move this much a notch.
constexpr float kPinchStartHalfSpan = 100.f;
constexpr float kPinchStepPerNotch = 10.f;
constexpr float kPinchMinHalfSpan = 10.f;

bool Finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
std::size_t Bit(KeyCode key) {
    return static_cast<std::size_t>(key);
}
// Key code 0 and codes outside the range are refused, which keeps Bit() a legal index into the key
// bitsets.
bool Valid(KeyCode key) {
    return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeLimit;
}
}  // namespace

InputSystem::InputSystem(Engine& engine, InputSource& source) : _engine(&engine), _source(&source) {
    // The handler captures this, so it has to be removed before the system dies. The event list is
    // a member that is cleared and refilled, which reuses its storage from frame to frame.
    _handlerId = engine.AddPhaseHandler(FramePhase::Input, [this] {
        _events.clear();
        _source->Poll(_events);
        InputInjector::TakeAll(_events);
        ProcessFrame(_events);
    });
}

InputSystem::~InputSystem() {
    // The engine may have gone first; then its handlers went with it.
    if (Engine::TryCurrent() == _engine) _engine->RemovePhaseHandler(_handlerId);
    // The state is shared and outlives this object; without the reset a later system would start
    // with keys or touches left over from this one.
    Input::State() = InputState{};
}

void InputSystem::ProcessFrame(const std::vector<InputEvent>& events) {
    BeginFrame();
    for (const auto& e : events) Apply(e);
    EndFrame();
}

void InputSystem::BeginFrame() {
    InputState& s = Input::State();
    // Taken before any event moves the pointer, so pointer minus previousPointer is the whole
    // movement of the frame.
    s.previousPointer = s.pointer;
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.keyDown.reset();
    s.keyUp.reset();
    s.scrollDelta = {};
    s.inputString.clear();

    // EndFrame already published these touches once with their final phase, so they can go now.
    // Erasing them any earlier would hide the end of the touch from the game.
    std::erase_if(_touches, [](const TrackedTouch& t) { return Finished(t.touch); });
    for (auto& t : _touches) {
        t.touch.deltaPosition = {};
        t.touch.deltaTime = Time::UnscaledDeltaTime();
        // This touch was published as Began last frame. It now gets its final phase for one frame,
        // and the next BeginFrame erases it.
        if (t.endPending || t.cancelPending) {
            t.touch.phase = t.cancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
            t.endPending = t.cancelPending = false;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    // A click that went down and up in frame 1 shows down and held there; here, in frame 2, it
    // shows up and no longer held. This runs before the new events, so a fresh press in frame 2 is
    // accepted.
    for (int b : _buttonsReleasedNextFrame) {
        s.buttonHeld[static_cast<std::size_t>(b)] = false;
        s.buttonUp[static_cast<std::size_t>(b)] = true;
    }
    _buttonsReleasedNextFrame.clear();
    for (KeyCode k : _keysReleasedNextFrame) {
        s.keyHeld[Bit(k)] = false;
        s.keyUp[Bit(k)] = true;
    }
    _keysReleasedNextFrame.clear();
}

void InputSystem::Apply(const InputEvent& e) {
    InputState& s = Input::State();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerMove:
            s.pointer = e.position;
            // Pointer events marked fromTouch are skipped because their finger is tracked already
            // and would count twice. With no mouse touch down, TouchMove finds nothing and does
            // nothing.
            if (_mouseFeedsTouch && !e.fromTouch) TouchMove(kMouseFinger, e.position);
            break;
        case K::PointerButton:
            s.pointer = e.position;
            ApplyButton(e);
            break;
        case K::Wheel:
            ApplyWheel(e.delta);
            break;
        case K::Key:
            ApplyKey(e.key, e.down);
            break;
        case K::Text:
            s.inputString += e.text;
            break;
        case K::TouchBegin:
            TouchBegin(e.finger, e.position);
            break;
        case K::TouchMove:
            TouchMove(e.finger, e.position);
            break;
        case K::TouchEnd:
            TouchEnd(e.finger, e.position, false);
            break;
        case K::TouchCancel:
            TouchEnd(e.finger, e.position, true);
            break;
        case K::Acceleration:
            _deviceTilt = true;
            s.acceleration = e.acceleration;
            break;
        case K::FocusLost:
            ReleaseEverything();
            break;
    }
}

// Turns a button event into held, down and up flags. Buttons out of range, presses of a held
// button and releases of one that is not held change no flags and start or end no touch.
void InputSystem::ApplyButton(const InputEvent& e) {
    if (e.button < 0 || e.button >= InputState::kButtons) return;
    InputState& s = Input::State();
    auto b = static_cast<std::size_t>(e.button);
    const bool feedsTouch = e.button == 0 && _mouseFeedsTouch && !e.fromTouch;
    if (e.down) {
        if (s.buttonHeld[b]) return;
        s.buttonHeld[b] = true;
        s.buttonDown[b] = true;
        if (feedsTouch) TouchBegin(kMouseFinger, e.position);
    } else {
        if (!s.buttonHeld[b]) return;
        // Clearing held now would leave the press and release in the same frame, so the flags stay
        // and BeginFrame finishes the release.
        if (s.buttonDown[b]) {
            _buttonsReleasedNextFrame.push_back(e.button);
        } else {
            s.buttonHeld[b] = false;
            s.buttonUp[b] = true;
        }
        // No delay is needed here even if the button's release was put off: TouchEnd makes the
        // same check on the touch's own phase.
        if (feedsTouch) TouchEnd(kMouseFinger, e.position, false);
    }
}

void InputSystem::ApplyKey(KeyCode key, bool down) {
    if (!Valid(key)) return;
    InputState& s = Input::State();
    if (down) {
        if (s.keyHeld[Bit(key)]) return;  // key repeat
        s.keyHeld[Bit(key)] = true;
        s.keyDown[Bit(key)] = true;
        return;
    }
    if (!s.keyHeld[Bit(key)]) return;
    if (s.keyDown[Bit(key)]) {
        _keysReleasedNextFrame.push_back(key);
    } else {
        s.keyHeld[Bit(key)] = false;
        s.keyUp[Bit(key)] = true;
    }
    // If this release leaves neither Ctrl key held, both pinch fingers lift where they stand. They
    // begin and end as a pair, so finding A means B is there too.
    if ((key == KeyCode::LeftControl || key == KeyCode::RightControl) && !ControlHeld() &&
        FindTouch(kPinchFingerA)) {
        TouchEnd(kPinchFingerA, FindTouch(kPinchFingerA)->touch.position, false);
        TouchEnd(kPinchFingerB, FindTouch(kPinchFingerB)->touch.position, false);
    }
}

bool InputSystem::ControlHeld() const {
    const InputState& s = Input::State();
    return s.keyHeld[Bit(KeyCode::LeftControl)] || s.keyHeld[Bit(KeyCode::RightControl)];
}

// Without Ctrl the wheel adds to the frame's scroll. With Ctrl and the pointer at (400, 300), the
// first notch puts fingers at x 300 and 500 whatever its direction; a second with delta.y of 1
// widens the half span to 110 and moves them to 290 and 510.
void InputSystem::ApplyWheel(Vector2 delta) {
    InputState& s = Input::State();
    if (!ControlHeld()) {
        s.scrollDelta += delta;
        return;
    }
    // The first notch puts the two fingers down; the following notches spread or close them.
    if (!FindTouch(kPinchFingerA)) {
        _pinchHalfSpan = kPinchStartHalfSpan;
        TouchBegin(kPinchFingerA, s.pointer - Vector2{_pinchHalfSpan, 0});
        TouchBegin(kPinchFingerB, s.pointer + Vector2{_pinchHalfSpan, 0});
        return;
    }
    // The lower limit keeps the fingers from meeting or crossing: nine notches inwards take 100
    // down to 10, and further ones leave it there.
    _pinchHalfSpan = std::max(kPinchMinHalfSpan, _pinchHalfSpan + kPinchStepPerNotch * delta.y);
    // The centre comes from the fingers, not the pointer, so moving the mouse during a pinch does
    // not drag it along.
    Vector2 centre =
        (FindTouch(kPinchFingerA)->touch.position + FindTouch(kPinchFingerB)->touch.position) * 0.5f;
    TouchMove(kPinchFingerA, centre - Vector2{_pinchHalfSpan, 0});
    TouchMove(kPinchFingerB, centre + Vector2{_pinchHalfSpan, 0});
}

// Finds the live touch of a raw id, or null. Touches that have ended or are about to are passed
// over, so the same finger can come down again while its old touch is still being reported. The
// pointer is good only until _touches grows or shrinks.
InputSystem::TrackedTouch* InputSystem::FindTouch(int rawId) {
    for (auto& t : _touches)
        if (t.rawId == rawId && !Finished(t.touch) && !t.endPending && !t.cancelPending) return &t;
    return nullptr;
}

// Gives the lowest id not in use: with 0 and 2 taken it returns 1. Ended touches still in the list
// keep their ids, so two touches published in one frame never share one.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(_touches.begin(), _touches.end(),
                         [&](const TrackedTouch& t) { return t.touch.fingerId == id; }))
            return id;
}

// A begin for a finger that is already down counts as a move, which keeps one live touch per raw
// id.
void InputSystem::TouchBegin(int rawId, Vector2 p) {
    if (FindTouch(rawId)) {
        TouchMove(rawId, p);
        return;
    }
    TrackedTouch t{rawId, Touch{FreeFingerId(), p, {}, Time::UnscaledDeltaTime(), TouchPhase::Began}};
    _touches.push_back(t);
}

void InputSystem::TouchMove(int rawId, Vector2 p) {
    TrackedTouch* t = FindTouch(rawId);
    if (!t || p == t->touch.position) return;
    // Several moves in one frame add up: from x 10 to 13 and then 15 the delta is 5.
    t->touch.deltaPosition += p - t->touch.position;
    t->touch.position = p;
    // A new touch stays Began for its whole first frame even if it moves; otherwise the game would
    // never see it begin.
    if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
}

void InputSystem::TouchEnd(int rawId, Vector2 p, bool cancel) {
    TrackedTouch* t = FindTouch(rawId);
    if (!t) return;
    // The last stretch of movement is counted before the phase is set, since FindTouch no longer
    // returns a finished touch. A cancel ignores the position.
    if (!cancel) TouchMove(rawId, p);
    if (t->touch.phase == TouchPhase::Began) {
        (cancel ? t->cancelPending : t->endPending) = true;
    } else {
        t->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

// Lets go of everything held, through the normal release paths, so that presses made in this same
// frame are still reported. Buttons and keys go first; touches that their release has ended are no
// longer live and are not cancelled again.
void InputSystem::ReleaseEverything() {
    InputState& s = Input::State();
    for (int b = 0; b < InputState::kButtons; ++b)
        if (s.buttonHeld[static_cast<std::size_t>(b)]) ApplyButton(InputEvent::Button(b, false, s.pointer));
    for (int k = 1; k < kKeyCodeLimit; ++k)
        if (s.keyHeld[static_cast<std::size_t>(k)]) ApplyKey(static_cast<KeyCode>(k), false);
    std::vector<int> active;
    for (auto& t : _touches)
        if (FindTouch(t.rawId) == &t) active.push_back(t.rawId);
    for (int id : active) TouchEnd(id, {}, true);
}

void InputSystem::EndFrame() {
    InputState& s = Input::State();
    if (!_deviceTilt) {
        // The arrow keys stand in for tilting the device all the way.
        auto held = [&](KeyCode k) { return s.keyHeld[Bit(k)] ? 1.f : 0.f; };
        // Opposite arrows cancel out. Right alone gives (1, 0, 0), while no tilt gives the resting
        // (0, 0, -1).
        float x = held(KeyCode::RightArrow) - held(KeyCode::LeftArrow);
        float y = held(KeyCode::UpArrow) - held(KeyCode::DownArrow);
        s.acceleration = {x, y, (x == 0 && y == 0) ? -1.f : 0.f};
    }
    s.touches.clear();
    for (const auto& t : _touches) s.touches.push_back(t.touch);
    // The version is compared so that the source hears of a cursor once per change, not every
    // frame.
    if (s.cursor.version != _appliedCursor) {
        _appliedCursor = s.cursor.version;
        _source->ApplyCursor(s.cursor);
    }
}

}  // namespace vk
