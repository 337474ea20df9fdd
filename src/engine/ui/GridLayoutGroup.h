#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a chosen corner; the number
// of columns or rows can be fixed, otherwise as many as fit.

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace vk {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

protected:
    void AddLayoutInputs(FieldHasher& hasher) const override;

private:
    void SetCells(int axis);
};

}  // namespace vk
