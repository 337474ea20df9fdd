#pragma once
// Stacks the chat bubbles of the panel from its top edge: each child's top lies below the one before by its
// height plus the spacing. Only the vertical positions are set; the bubbles' slides own the horizontal ones.

#include <vector>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RectTransform;

class CustomVerticalLayoutGroup : public Component {
    VK_REFLECTABLE;

public:
    CustomVerticalLayoutGroup() = default;
    CustomVerticalLayoutGroup(const CustomVerticalLayoutGroup&) = default;

    // Places every child of the panel: child i at anchored y -(a + h_i / 2), a running from the
    // offset and growing by h_i + spacing.
    void Recalculate();
    // How far the first bubble stands below the top slot: what the others move up by when the oldest is
    // removed. 0 without bubbles.
    float GetDisplacementValue() const;
    // The panel's bubbles, in order (a bubble being shown is placed before it is activated).
    std::vector<RectTransform*> Bubbles() const;

    float _verticalSpacing = 0;
    float _verticalOffset = 0;

protected:
    void OnEnable() override { Recalculate(); }
};

}  // namespace vk
