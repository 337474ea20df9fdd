#pragma once
// The hand cursor of the room on desktops: each frame the pointer moved, every hover callback in the chain is
// asked whether the pointer is over something it answers to; the hand shows when one says so, the default
// cursor otherwise. Callbacks join the chain when their object is enabled and leave it when disabled.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class MouseCursorController : public Component {
    VK_REFLECTABLE;

public:
    using Hover = std::function<void()>;

    // Class-wide: the hover chain, in the order added (keyed by its owner), and the answer of this frame.
    static inline std::vector<std::pair<const void*, Hover>> UpdateFuction;
    static inline bool CursorChangedToHand = false;

    static void AddHover(const void* owner, Hover hover);
    static void RemoveHover(const void* owner);
    // The hand picture (`texture`) over something that answers a click, else the system's arrow.
    static void ShowHandCursor(bool hand, const std::string& texture);

    MouseCursorController() = default;
    MouseCursorController(const MouseCursorController& other)
        : Component(other), _handCursorTexture(other._handCursorTexture) {}

    std::string _handCursorTexture;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector3 _prevMousePosition;
};

}  // namespace vk
