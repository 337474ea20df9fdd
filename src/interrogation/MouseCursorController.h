#pragma once
// The hand cursor of the room on desktops: each frame the pointer moved, every enabled hand-cursor target in
// the loaded scenes is asked whether the pointer is over something it answers to; the hand shows when one
// says so, the default cursor otherwise.

#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class MouseCursorController : public Component {
    VK_REFLECTABLE;

public:
    // The hand picture (`texture`) over something that answers a click, else the system's arrow.
    static void ShowHandCursor(bool hand, const std::string& texture);

    MouseCursorController() = default;
    MouseCursorController(const MouseCursorController&) = default;

    std::string _handCursorTexture;

protected:
    void LateUpdate() override;

private:
    RunTime<Vector3> _prevMousePosition;
};

}  // namespace vk
