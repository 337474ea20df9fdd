/*
 * Places a panel's bubbles in one pass down the child order and measures the gap left above the
 * first one. Both work from the same offset and from bubble centres.
 */
#include "story/CustomVerticalLayoutGroup.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(CustomVerticalLayoutGroup, Component, _verticalSpacing, _verticalOffset);

std::vector<RectTransform*> CustomVerticalLayoutGroup::Bubbles() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        // A child without a RectTransform is skipped and takes no room or spacing.
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void CustomVerticalLayoutGroup::Recalculate() {
    float a = _verticalOffset;
    for (RectTransform* rt : Bubbles()) {
        const float h = rt->sizeDelta().y;
        // With offset 10, spacing 5 and heights 40 and 60, the centres land at -30 and -85.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -(a + h / 2)});
        a += h + _verticalSpacing;
    }
}

float CustomVerticalLayoutGroup::GetDisplacementValue() const {
    const std::vector<RectTransform*> bubbles = Bubbles();
    if (bubbles.empty()) return 0;
    const RectTransform* first = bubbles.front();
    // Read it before Recalculate, which closes the gap: with the 40-high bubble gone, |-85 + 10 +
    // 30| = 45, its height plus spacing.
    return std::fabs(first->anchoredPosition().y + _verticalOffset + first->sizeDelta().y / 2);
}

}  // namespace vk
