#pragma once
// The base of the layout groups: padding, child alignment, the children it places, the sizes it reports to
// its own parent layout, and the helpers that place one child along one axis.

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace vk {

class FieldHasher;
class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Where the children sit in spare room: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController, public ILayoutInputs {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float GetMinSize(int axis) const override { return _min[axis]; }
    float GetPreferredSize(int axis) const override { return _preferred[axis]; }
    float GetFlexibleSize(int axis) const override { return _flexible[axis]; }
    // The padding, the alignment, the fields of the kind of group, and the children it places.
    std::uint64_t LayoutInputsHash() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The fields of the kind of group.
    virtual void AddLayoutInputs(FieldHasher& hasher) const = 0;
    // Active children with a rect transform that do not ignore layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& rectTransform() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return _min[axis]; }
    float GetTotalPreferredSize(int axis) const { return _preferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _flexible[axis]; }
    float GetAlignmentOnAxis(int axis) const;
    // Where the children's block starts when it needs this much room (padding excluded).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the top-left corner: `pos` along the axis, with `size` when one is given (>= 0).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

private:
    float _min[2] = {0, 0};
    float _preferred[2] = {0, 0};
    float _flexible[2] = {0, 0};
};

}  // namespace vk
