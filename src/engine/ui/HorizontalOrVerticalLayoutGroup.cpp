/*
 * Sizes and places children in a single row or column. CalcAlongAxis adds up the children's
 * minimum, preferred and flexible sizes and stores the totals on the group; SetChildrenAlongAxis
 * later compares those totals with the real rect to share out the room, so it must run after the
 * calculation for the same axis. Both get their per-child figures from GetChildSizes, which keeps
 * the two phases in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childControlWidth, childControlHeight,
        childForceExpandWidth, childForceExpandHeight);
VK_TYPE_NO_FIELDS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup);
VK_TYPE_NO_FIELDS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::AddLayoutInputs(FieldHasher& h) const {
    h.Add(spacing).Add(childControlWidth).Add(childControlHeight).Add(childForceExpandWidth);
    h.Add(childForceExpandHeight);
}

// A child the group does not control reports its sizeDelta as both minimum and preferred, so it
// never shrinks in the sums. Force-expand raises flexible to at least 1 even then: such a child
// gets a wider slot, not a new size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when this axis runs across the line of children, as the width does in a column. Sizes
    // across take the largest child; sizes along it are summed.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, so the last comes off: children of 100 and 50 with
    // spacing 10 give 170 - 10 = 160. Without children there is no gap to remove.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform().rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    auto children = LayoutChildren();
    if (alongOtherAxis) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // Across the line a child fills the padded room only if it is flexible. With 300
            // inside, a minimum of 50 and a preferred size of 120, it gets 120, or 300 when
            // flexible.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned in its slot: 100 wide in a slot of 300
                // with alignment 0.5 shifts by 100.
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody flexible, the children are aligned as one block; padding comes off because
        // the offset is asked for content alone. Otherwise the surplus is split by weight: 200
        // spare among weights 1 and 3 gives 50 and 150.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children grow from minimum towards preferred. A group of 200 with totals 100 and 300
    // gives 0.5, so a child of 40 to 100 gets 70. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to the
        // computed slots.
        pos += childSize + spacing;
    }
}

}  // namespace vk
