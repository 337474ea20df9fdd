#pragma once
// Something in the room that answers a click: the hand cursor asks every enabled one, each frame the pointer
// moved, whether the pointer is over it.

namespace vk {

class IHandCursorTarget {
public:
    virtual ~IHandCursorTarget() = default;
    virtual bool PointerIsOverClickable() const = 0;
};

}  // namespace vk
