#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiPadding.h"

namespace Zarno {

class ComponentFactory;

// Places the active children in a grid of equal cells, in child order. Cells fill rows first
// (startAxis 0) or columns first (1) from the start corner. The count along the filling axis is fixed
// by the constraint or, when flexible, is as many cells as fit inside the padding. The grid as a whole
// sits in the padded rectangle by childAlignment (0 upper-left ... 8 lower-right, row by row).
// Children get top-left anchors and the cell size; their pivots stay. With fitContent the element's
// height (rows first) or width (columns first) follows the grid, for scroll view content.
class GridLayout : public UiBehaviour {
public:
    enum Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    UiPadding padding;
    int startCorner = UpperLeft;
    int startAxis = 0;
    int childAlignment = 0;
    int constraint = Flexible;
    int constraintCount = 2;
    bool fitContent = false;

    void ArrangeChildren(RectTransform& self) override;
    // Columns and rows used for `count` cells inside a rectangle of `size` canvas units.
    Vec2 GridShape(int count, Vec2 size) const;
    // Top-left corner of cell (column, row) relative to the element's top-left, y down, canvas units.
    Vec2 CellOffset(int column, int row, Vec2 size, Vec2 shape) const;

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
