/*
 * Holds what the concrete layout groups share: choosing the children to place, storing the sizes
 * reported upward, and turning padding and alignment into positions. While enabled, a group is
 * watched by the change tracker through its input hash. Axis 0 is horizontal and 1 vertical
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/base/FieldHasher.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(RectOffset, RectOffset, left, right, top, bottom);
VK_TYPE(LayoutGroup, Component, padding, childAlignment);
VK_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight);

RectTransform& LayoutGroup::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy() || child->IsDestroyRequested()) continue;
        auto* rt = child->gameObject().GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

std::uint64_t LayoutGroup::LayoutInputsHash() const {
    FieldHasher h;
    h.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom).Add(childAlignment);
    AddLayoutInputs(h);
    // Hashes every child, even those LayoutChildren skips, together with the states it filters on,
    // so hiding a child or requesting its destruction counts as a change. A child's ignoreLayout
    // is covered by its own LayoutElement hash.
    for (Transform* child : transform().children())
        h.Add(child).Add(child->gameObject().activeInHierarchy()).Add(child->IsDestroyRequested());
    return h.value();
}

void LayoutGroup::OnEnable() {
    LayoutChangeTracker::Watch(*this, *this);
}

void LayoutGroup::OnDisable() {
    LayoutChangeTracker::Unwatch(*this);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // Relies on the enum order, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across
    // and 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    // With 200 available, padding 10 + 10 and 100 needed, the surplus is 80, so centred children
    // start at 10 + 40 = 50. Overflowing children make it negative, and centre or end alignment
    // then starts before the padding.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (size < 0) size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

}  // namespace vk
