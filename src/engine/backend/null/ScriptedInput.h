#pragma once
// Input for headless runs: a script of events by frame number. Tests say "press here at frame 3, drag along
// these points, let go" and the input system sees those events at the start of exactly those frames.
// Frame numbers are the engine's frame count (the first frame stepped is 1). Events scheduled for a frame
// that has passed arrive at the next frame.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"

namespace vk {

class ScriptedInput final : public InputSource {
public:
    void At(std::int64_t frame, InputEvent e);

    void PressAt(std::int64_t frame, Vector2 p, int button = 0);
    void ReleaseAt(std::int64_t frame, Vector2 p, int button = 0);
    void MoveAt(std::int64_t frame, Vector2 p);
    // Press at `frame`, release at `frame + 1`.
    void ClickAt(std::int64_t frame, Vector2 p, int button = 0);
    // Press at the first point at `frame`, move to one further point each frame, release at the last point
    // one frame after reaching it.
    void DragAt(std::int64_t frame, const std::vector<Vector2>& path, int button = 0);

    void KeyDownAt(std::int64_t frame, KeyCode key);
    void KeyUpAt(std::int64_t frame, KeyCode key);
    // Down at `frame`, up at `frame + 1`.
    void TapKeyAt(std::int64_t frame, KeyCode key);

    void TouchBeginAt(std::int64_t frame, int finger, Vector2 p);
    void TouchMoveAt(std::int64_t frame, int finger, Vector2 p);
    void TouchEndAt(std::int64_t frame, int finger, Vector2 p);
    void TouchCancelAt(std::int64_t frame, int finger);

    void WheelAt(std::int64_t frame, Vector2 delta);
    void TypeAt(std::int64_t frame, std::string text);
    void TiltAt(std::int64_t frame, Vector3 acceleration);

    void Poll(std::vector<InputEvent>& out) override;
    void ApplyCursor(const CursorState& cursor) override { _appliedCursors.push_back(cursor); }

    // Every cursor change the input system handed to this source, in order.
    const std::vector<CursorState>& appliedCursors() const { return _appliedCursors; }
    bool Finished() const { return _script.empty(); }

private:
    std::multimap<std::int64_t, InputEvent> _script;
    std::vector<CursorState> _appliedCursors;
};

}  // namespace vk
