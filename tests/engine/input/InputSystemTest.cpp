// Scripted input over frames: what a script sees of the pointer, touches, keys and tilt in each frame.

#include <gtest/gtest.h>

#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Tests write events into the script under the number of the frame they should arrive in, then
// step the engine and read Input. The first step is frame 1. The script is declared before the
// input system because that one takes it in its constructor.
class InputTest : public EngineTest {
protected:
    ScriptedInput script;
    InputSystem input{engine, script};

    struct PointerFrame {
        bool down, held, up;
    };
    PointerFrame Pointer() const {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    }
};

// Down and up are each true for a single frame. Held is already true in the frame of the press and
// already false in the frame of the release, so up never overlaps with held here. The position
// stays where the pointer was last seen.
TEST_F(InputTest, PrimaryButtonGoesDownIsHeldAndComesUpInTheScriptedFrames) {
    script.PressAt(2, {10, 20});
    script.ReleaseAt(5, {10, 20});
    const PointerFrame expected[] = {
        {false, false, false},  // 1
        {true, true, false},    // 2
        {false, true, false},   // 3
        {false, true, false},   // 4
        {false, false, true},   // 5
        {false, false, false},  // 6
    };
    for (const auto& e : expected) {
        engine.Step();
        SCOPED_TRACE(Time::FrameCount());
        PointerFrame got = Pointer();
        EXPECT_EQ(got.down, e.down);
        EXPECT_EQ(got.held, e.held);
        EXPECT_EQ(got.up, e.up);
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
}

// The release is put off by one frame, so a script that polls once a frame sees the press first
// and the release after it.
TEST_F(InputTest, PressAndReleaseWithinOneFrameAreBothSeen) {
    script.PressAt(1, {5, 5});
    script.ReleaseAt(1, {5, 5});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// The drag takes one point a frame from frame 1 and lets go in the frame after the last point. A
// repeated point reads as Stationary, and each delta is taken from the frame before: from (10, 0)
// to (30, 5) gives (20, 5). The release adds no movement.
TEST_F(InputTest, MouseDragFeedsTheFirstTouchWithPhasesAndDeltas) {
    script.DragAt(1, {{0, 0}, {10, 0}, {10, 0}, {30, 5}});
    struct Expected {
        TouchPhase phase;
        Vector2 position, delta;
        bool moved;
    };
    const Expected frames[] = {
        {TouchPhase::Began, {0, 0}, {0, 0}, false},       {TouchPhase::Moved, {10, 0}, {10, 0}, true},
        {TouchPhase::Stationary, {10, 0}, {0, 0}, false}, {TouchPhase::Moved, {30, 5}, {20, 5}, true},
        {TouchPhase::Ended, {30, 5}, {0, 0}, false},
    };
    for (const auto& e : frames) {
        engine.Step();
        SCOPED_TRACE(Time::FrameCount());
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.deltaPosition, e.delta);
        EXPECT_EQ(Input::pointerMoved(), e.moved);
    }
    // The ended touch is listed for one frame and is gone in the next.
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The script's finger numbers 70 and 71 are mapped to the small ids 0 and 1. A touch's place in
// the list is not its id: in frame 3 finger 71 has moved up to place 0 and keeps id 1, while the
// new finger 72 stands at place 1 with the freed id 0.
TEST_F(InputTest, TouchesKeepTheirIdsAndReportCancelAndEndOnce) {
    script.TouchBeginAt(1, 70, {1, 1});
    script.TouchBeginAt(1, 71, {2, 2});
    script.TouchCancelAt(2, 70);
    script.TouchMoveAt(2, 71, {4, 6});
    script.TouchBeginAt(3, 72, {9, 9});  // takes the id the cancelled finger left
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    engine.Step();
    // The cancelled touch is still listed in this frame, so a script can react to it before its id
    // is given out again.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(2, 4));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Begin and end are spread over two frames, as with the mouse button; otherwise a short tap would
// show only one of its phases.
TEST_F(InputTest, TouchThatEndsInItsFirstFrameEndsInTheNext) {
    script.TouchBeginAt(1, 3, {1, 1});
    script.TouchEndAt(1, 3, {1, 1});
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Each key uses three frames: pressed in the first, held in the second, released in the third. The
// next key's events are therefore written three frames further on, and that count must stay in
// step with the three Step calls in the loop.
TEST_F(InputTest, KeysReadTheSameByCodeAndByName) {
    struct Case {
        KeyCode key;
        const char* name;
        int code;
    };
    const Case cases[] = {{KeyCode::KeypadEnter, "enter", 271},
                          {KeyCode::UpArrow, "up", 273},
                          {KeyCode::DownArrow, "down", 274},
                          {KeyCode::RightArrow, "right", 275},
                          {KeyCode::LeftArrow, "left", 276},
                          {KeyCode::Return, "return", 13},
                          {KeyCode::A, "A", 97},
                          {KeyCode::Keypad5, "[5]", 261},
                          {KeyCode::F12, "f12", 293}};
    std::int64_t frame = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pins the number behind each enumerator, so reordering the enum shows up here.
        EXPECT_EQ(static_cast<int>(c.key), c.code);
        script.KeyDownAt(frame, c.key);
        script.KeyUpAt(frame + 2, c.key);
        engine.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKeyDown(c.name));
        EXPECT_TRUE(Input::GetKey(c.name));
        engine.Step();
        EXPECT_FALSE(Input::GetKeyDown(c.name));
        EXPECT_TRUE(Input::GetKey(c.key));
        engine.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.name));
        EXPECT_FALSE(Input::GetKey(c.key));
        frame += 3;
    }
}

// A wrong name gives false and an error line that contains the name, so a misspelling in a script
// can be found.
TEST_F(InputTest, UnknownKeyNameLogsAndReadsAsNotPressed) {
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hyperspace"));
}

TEST_F(InputTest, EscapeIsTheBackKey) {
    script.TapKeyAt(1, KeyCode::Escape);
    engine.Step();
    EXPECT_TRUE(Input::backKeyDown());
    engine.Step();
    EXPECT_FALSE(Input::backKeyDown());
}

// With no keys down the device reads as lying flat, (0, 0, -1). Right sets x to 1 and down sets y
// to -1, with z at 0. Neither key is released before frame 3, so the last check shows that a
// sensor reading replaces the arrows' tilt outright instead of adding to it.
TEST_F(InputTest, ArrowKeysTiltTheDeviceUntilARealSensorReports) {
    engine.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    script.KeyDownAt(2, KeyCode::RightArrow);
    script.KeyDownAt(2, KeyCode::DownArrow);
    engine.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(1, -1, 0));
    script.TiltAt(3, {0.25f, 0.5f, -0.8f});
    engine.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0.25f, 0.5f, -0.8f));
}

// The first wheel turn with control held begins two touches, and later turns move them. A turn of
// 2 shifts one touch by 20 and widens the gap by 40, so the other goes 20 the opposite way. A
// frame without a turn leaves both resting, and releasing control ends them.
TEST_F(InputTest, ControlWheelPinchesWithTwoTouches) {
    script.MoveAt(1, {200, 100});
    script.KeyDownAt(1, KeyCode::LeftControl);
    script.WheelAt(2, {0, 1});
    script.WheelAt(3, {0, 2});
    script.KeyUpAt(5, KeyCode::LeftControl);
    engine.RunFrames(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The starting gap is measured, not assumed, so the test depends only on how far it grows.
    float before = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, 0));
    EXPECT_FLOAT_EQ(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), before + 40);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));  // the wheel went into the pinch
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Texts typed in the same frame are joined in the order they came, and bytes outside ASCII pass
// through unchanged. The text is not carried over into the next frame.
TEST_F(InputTest, TypedTextLastsOneFrame) {
    script.TypeAt(1, "ab");
    script.TypeAt(1, "\xD8\xB3");
    engine.Step();
    EXPECT_EQ(Input::inputString(), "ab\xD8\xB3");
    engine.Step();
    EXPECT_EQ(Input::inputString(), "");
}

// Three calls lead to two applied cursors: the hand, then the default picture. A frame runs after
// each call, so the repeated one has its chance to be applied and is seen to be skipped.
TEST_F(InputTest, CursorChangesReachTheSourceOnceEach) {
    CursorImage hand;
    hand.name = "sprites/ui/hand";
    Input::SetCursor(hand, {4, 2});
    engine.Step();
    Input::SetCursor(hand, {4, 2});  // the same picture again: nothing to apply
    engine.Step();
    Input::ResetCursor();
    engine.Step();
    ASSERT_EQ(script.appliedCursors().size(), 2u);
    EXPECT_EQ(script.appliedCursors()[0].image.name, "sprites/ui/hand");
    EXPECT_EQ(script.appliedCursors()[0].hotSpot, Vector2(4, 2));
    EXPECT_TRUE(script.appliedCursors()[1].image.IsDefault());
}

}  // namespace
}  // namespace vk::test
