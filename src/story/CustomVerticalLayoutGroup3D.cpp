/*
 * Stacks world-space bubbles by their scaled centre sprites and measures the gap above the first.
 * Both steps share BubbleHeight, so a change there moves the stack and the gap together.
 */
#include "story/CustomVerticalLayoutGroup3D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(CustomVerticalLayoutGroup3D, Component, _verticalSpacing, _verticalOffset, _verticalOffset2);

float CustomVerticalLayoutGroup3D::BubbleHeight(const Transform& bubble) {
    if (bubble.childCount() < 2) return 0;
    const Transform* centre = bubble.GetChild(1);
    const auto* sprite = centre->gameObject().GetComponent<SpriteRenderer>();
    // The parent's scale is left out because positions are local to it. A size of 0.88 in a bubble
    // scaled by 0.5 counts as 0.44.
    return sprite ? sprite->size().y * centre->localScale().y * bubble.localScale().y : 0;
}

std::vector<Transform*> CustomVerticalLayoutGroup3D::Bubbles() const {
    return transform().children();
}

void CustomVerticalLayoutGroup3D::Recalculate() {
    float a = _verticalOffset;
    for (Transform* bubble : Bubbles()) {
        const float h = BubbleHeight(*bubble);
        const Vector3 p = bubble->localPosition();
        bubble->SetLocalPosition({p.x, -(a + h / 2), p.z});
        // A bubble of height 0 still adds the spacing. With offset 0.5, spacing 0.1 and heights
        // 0.88 and 1.2, the centres land at -0.94 and -2.08.
        a += h + _verticalSpacing;
    }
}

float CustomVerticalLayoutGroup3D::GetDisplacementValue() const {
    const std::vector<Transform*>& bubbles = transform().children();
    if (bubbles.empty()) return 0;
    const Transform& first = *bubbles.front();
    // Once the 0.88 bubble is gone, the next gives |-2.08 + 0.6 + 0.5| = 0.98.
    return std::fabs(first.localPosition().y + BubbleHeight(first) / 2 + _verticalOffset);
}

}  // namespace vk
