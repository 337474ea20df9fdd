#pragma once
// Turns the raw events of an input source into the frame's input state, once per frame at the start of the
// frame. It also makes the desktop look like the devices the game was made for: the primary mouse button
// drives a touch, Ctrl with the wheel pinches with two touches, and the arrow keys tilt the device.
//
// A press and release that arrive within one frame are both seen: the release is reported in the next frame.

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"

namespace vk {

class Engine;
class InputSource;

class InputSystem {
public:
    // Plugs into the engine's input phase. The source must outlive this system.
    InputSystem(Engine& engine, InputSource& source);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The primary mouse button feeds a touch (on by default; a real touch screen turns it off for its mice).
    void SetMouseFeedsTouch(bool on) { _mouseFeedsTouch = on; }

    // One frame's worth of events; the engine calls this through the input phase.
    void ProcessFrame(const std::vector<InputEvent>& events);

private:
    struct TrackedTouch {
        int rawId;  // the source's finger id; the mouse and the pinch use negative ids
        Touch touch;
        bool endPending = false;  // ended in the frame it began: reported next frame
        bool cancelPending = false;
    };
    static constexpr int kMouseFinger = -1;
    static constexpr int kPinchFingerA = -2;
    static constexpr int kPinchFingerB = -3;

    void BeginFrame();
    void Apply(const InputEvent& e);
    void ApplyButton(const InputEvent& e);
    void ApplyKey(KeyCode key, bool down);
    void ApplyWheel(Vector2 delta);
    void TouchBegin(int rawId, Vector2 p);
    void TouchMove(int rawId, Vector2 p);
    void TouchEnd(int rawId, Vector2 p, bool cancel);
    void ReleaseEverything();
    void EndFrame();
    TrackedTouch* FindTouch(int rawId);
    int FreeFingerId() const;
    bool ControlHeld() const;

    Engine* _engine;
    InputSource* _source;
    std::uint64_t _handlerId = 0;
    bool _mouseFeedsTouch = true;
    bool _deviceTilt = false;  // a real accelerometer reported: the arrows no longer stand in
    float _pinchHalfSpan = 0;
    std::vector<TrackedTouch> _touches;
    std::vector<int> _buttonsReleasedNextFrame;
    std::vector<KeyCode> _keysReleasedNextFrame;
    std::vector<InputEvent> _events;
    std::uint64_t _appliedCursor = 0;
};

}  // namespace vk
