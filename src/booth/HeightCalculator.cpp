/*
 * Maps an entrant's height linearly onto the world y between two scene marks, and hides adjuster
 * sprites by making them transparent.
 */
#include "booth/HeightCalculator.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(HeightCalculator, Component, _minRangeTransform, _maxRangeTransform, _heightRange);
VK_TYPE_NO_FIELDS(HeightAdjuster, Component);

float HeightCalculator::Calculate(float height) const {
    const Transform* low = _minRangeTransform.Get();
    const Transform* high = _maxRangeTransform.Get();
    // Equal range ends would divide by zero below, so the low mark's y is returned, or 0 without
    // that mark.
    if (!low || !high || _heightRange.Max == _heightRange.Min) {
        Log::Error("HeightCalculator on '{}' lacks its marks or has an empty height range",
                   gameObject().name());
        return low ? low->position().y : 0.0f;
    }
    const float m = low->position().y;
    const float top = high->position().y;
    // With the range 150 to 200 and marks at y 0 and 2, height 175 gives 1 and height 210 gives
    // 2.4.
    return m + (height - _heightRange.Min) / (_heightRange.Max - _heightRange.Min) * (top - m);
}

void HeightAdjuster::OnEnable() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0});
}

}  // namespace vk
