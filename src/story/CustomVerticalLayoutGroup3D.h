#pragma once
// Stacks the room's chat bubbles under their parent from the top: each bubble's top lies below the one before
// by that bubble's height plus the spacing. Only the heights are set; the bubbles keep their x and depth.
// A bubble's height is the height of its centre sprite (child 1). Positions are local to the parent, so the
// stack follows the parent when the chat is moved under another object.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CustomVerticalLayoutGroup3D : public Component {
    VK_REFLECTABLE;

public:
    CustomVerticalLayoutGroup3D() = default;
    CustomVerticalLayoutGroup3D(const CustomVerticalLayoutGroup3D&) = default;

    // Child i at height -(a + h_i / 2), a running from the offset and growing by h_i + spacing.
    void Recalculate();
    // How far the first bubble stands below the top slot: what the others move up by when the oldest is
    // removed. 0 without bubbles.
    float GetDisplacementValue() const;
    // The offset for the view the chat moves to (see ConversationSystem3D::ChangePosition).
    void ChangeOffset() { _verticalOffset = _verticalOffset2; }
    // The bubbles under the parent, top first (a bubble being shown is placed before it is activated).
    std::vector<Transform*> Bubbles() const;
    // The height a bubble takes in the stack: its centre sprite's.
    static float BubbleHeight(const Transform& bubble);

    float _verticalSpacing = 0;
    float _verticalOffset = 0;
    float _verticalOffset2 = 0;

protected:
    void OnEnable() override { Recalculate(); }
};

}  // namespace vk
