/*
 * Shares one layout algorithm between rows and columns. The two concrete groups differ only in the
 * isVertical flag they pass on; the base compares it with the axis to decide whether sizes are
 * summed along the line or the largest is taken across it.
 */
#pragma once
// Children in one row or one column: spacing between them, and per axis whether the group sets their sizes
// (from their min/preferred/flexible sizes) and whether spare room is shared out among them.

#include "engine/ui/LayoutGroup.h"

namespace vk {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0;
    // When off, the child's sizeDelta is taken as its size on that axis and the group only moves
    // it.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Gives each child a flexible weight of at least 1 on that axis; larger weights stay as they
    // are.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    void AddLayoutInputs(FieldHasher& hasher) const override;
    // Stores the totals that SetChildrenAlongAxis reads back, so it goes first for each axis.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
};

// Axis 0 is summed along the row, axis 1 takes the tallest child.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Axis 1 is summed down the column, axis 0 takes the widest child.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace vk
