/*
 * Lays children out in equal cells in two phases. The calculate methods report how much room the
 * grid wants, from the child count, the constraint and, for a flexible height, the current width.
 * SetCells then sizes the children on the horizontal pass and positions them on the vertical one,
 * so the rect must have its final width and height by then. Children's own size wishes are not
 * consulted.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount);
VK_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
VK_ENUM(GridLayoutGroup::StartAxis, Horizontal, Vertical);
VK_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);

namespace {
// Rounds up, so a part-filled line counts: 7 children in lines of 3 give 9 / 3 = 3. The divisor
// must be at least 1, which callers ensure with max(1, ...); a count of 0 gives 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

// Every field the grid maths reads from this class is folded in here. A new one must be added too,
// or editing it would not change the hash.
void GridLayoutGroup::AddLayoutInputs(FieldHasher& h) const {
    h.Add(cellSize.x).Add(cellSize.y).Add(spacing.x).Add(spacing.y).Add(startCorner).Add(startAxis);
    h.Add(constraint).Add(constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int count = static_cast<int>(LayoutChildren().size());
    int fixed = std::max(1, constraintCount);
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, CeilDiv(count, fixed));
    } else {
        // A flexible grid prefers a roughly square shape: 10 children have a root of about 3.16,
        // so 4 columns. Its minimum stays at one column.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    // Each column brings a gap, and the one after the last is taken off: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320, plus padding.
    auto width = [&](int columns) {
        return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(LayoutChildren().size());
    int fixed = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        float w = rectTransform().rect().width;
        int columns =
            std::max(1, static_cast<int>(std::floor((w - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, columns);
    }
    float height = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    auto children = LayoutChildren();
    // Sizes first (horizontal pass), positions once both sizes are known (vertical pass).
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, cellSize.x);
            child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cellSize.y);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // Past this point the count is at least 1, which the clamps below need for a valid upper
    // bound.
    if (count == 0) return;
    Rect r = rectTransform().rect();
    int fixed = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        cellsX = CeilDiv(count, cellsY);
    } else {
        // Adding one gap makes up for the last cell having none: 320 wide with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing a cell
        // that fits exactly. A cell and gap that sum to zero or less yield 1 instead of dividing.
        auto fit = [](float size, float pad, float cell, float gap) {
            return cell + gap <= 0
                       ? 1
                       : std::max(1,
                                  static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width, padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(r.height, padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are right, the last two are lower.
    // LowerRight is 3, giving 1 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // The actual counts cover only cells in use, so alignment works on the visible block: 2
    // children in a row with room for 5 are aligned as 2 columns.
    int perMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px = startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int py = startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the cell within the used block: with 3 columns, index 3 falls at column 0 of row
        // 1, and a right-hand corner moves it to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace vk
