/*
 * Computes a grid from the number of laid-out children and the element's size, then writes
 * anchors, size and position to each of those children. ArrangeChildren drives the work: GridShape
 * gives columns and rows, the element is optionally resized to fit, and CellOffset places each
 * cell. Offsets are measured downwards from the top-left corner and are flipped to the upward y
 * axis only when a child is positioned.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zarno {
namespace {

// How many cells of `cell` with `gap` between them fit in `space`; at least 1.
int Fit(float space, float cell, float gap) {
    // Avoids dividing by zero, or by a negative step when the gap cancels the cell. Otherwise n
    // cells need n - 1 gaps, hence the added gap: 320 units hold three cells of 100 with gaps of
    // 10, as 330 / 110 is 3. The small tolerance keeps rounding from losing a cell that fits
    // exactly.
    if (cell + gap <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

// Both passes of ArrangeChildren use this test; if they differed, the count would not match the
// cells handed out.
bool IsLaidOut(const GameObject& child) {
    return child.activeSelf() && !child.IsDestroying() && child.GetComponent<RectTransform>() != nullptr;
}

}  // namespace

Vec2 GridLayout::GridShape(int count, Vec2 size) const {
    if (count <= 0) return Vec2(0.0f);
    const float innerW = size.x - float(padding.left + padding.right);
    const float innerH = size.y - float(padding.top + padding.bottom);
    int perLine;  // cells along the filling axis
    if (constraint == FixedColumnCount) {
        perLine = startAxis == 0 ? std::max(1, constraintCount)
                                 : (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else if (constraint == FixedRowCount) {
        // When the fixed count lies across the filling axis, the line length is the count divided
        // by it, rounded up. Seven cells in two rows, filled row by row, give 4 per line and then
        // 2 lines.
        perLine = startAxis == 1 ? std::max(1, constraintCount)
                                 : (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        perLine = startAxis == 0 ? Fit(innerW, cellSize.x, spacing.x) : Fit(innerH, cellSize.y, spacing.y);
    }
    // A short single line reports only the cells it has, so two cells with room for five are
    // aligned as a grid two wide.
    const int along = std::min(perLine, count);
    const int lines = (count + perLine - 1) / perLine;
    return startAxis == 0 ? Vec2(float(along), float(lines)) : Vec2(float(lines), float(along));
}

Vec2 GridLayout::CellOffset(int column, int row, Vec2 size, Vec2 shape) const {
    const Vec2 required(shape.x * cellSize.x + std::max(0.0f, shape.x - 1.0f) * spacing.x,
                        shape.y * cellSize.y + std::max(0.0f, shape.y - 1.0f) * spacing.y);
    const Vec2 available(size.x - float(padding.left + padding.right),
                         size.y - float(padding.top + padding.bottom));
    // Splits the alignment into column and row, each mapped to 0, 0.5 or 1 of the free space.
    // Value 5 gives 1 across and 0.5 down: right edge, middle height.
    const int align = std::clamp(childAlignment, 0, 8);
    const float ax = float(align % 3) * 0.5f;
    const float ay = float(align / 3) * 0.5f;
    const float startX = float(padding.left) + (available.x - required.x) * ax;
    const float startY = float(padding.top) + (available.y - required.y) * ay;
    return Vec2(startX + float(column) * (cellSize.x + spacing.x),
                startY + float(row) * (cellSize.y + spacing.y));
}

void GridLayout::ArrangeChildren(RectTransform& self) {
    int count = 0;
    for (const GameObject* child : object().children()) count += IsLaidOut(*child) ? 1 : 0;
    Vec2 size = self.size();
    Vec2 shape = GridShape(count, size);

    if (fitContent && count > 0) {
        Vec2 wanted = size;
        // Only the axis across the filling direction changes, so the space that decides how many
        // cells fit on a line is not altered by the resize.
        if (startAxis == 0) {
            wanted.y =
                float(padding.top + padding.bottom) + shape.y * cellSize.y + (shape.y - 1.0f) * spacing.y;
        } else {
            wanted.x =
                float(padding.left + padding.right) + shape.x * cellSize.x + (shape.x - 1.0f) * spacing.x;
        }
        if (wanted != size) {
            self.SetSize(wanted);
            // Refreshes the rectangle so that the size read next, which the offsets below depend
            // on, reflects the new extent.
            self.Recompute();
            size = self.size();
            shape = GridShape(count, size);
        }
    }

    const int columns = int(shape.x);
    const int rows = int(shape.y);
    int i = 0;
    for (GameObject* child : object().children()) {
        if (!IsLaidOut(*child)) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        // With no laid-out children both counts are 0, but each child is then skipped above, so
        // these divisions are not reached. With three columns filled row by row, child 4 goes to
        // column 1, row 1.
        int column = startAxis == 0 ? i % columns : i / rows;
        int row = startAxis == 0 ? i / columns : i % rows;
        // Other start corners mirror the index within the whole grid, so a partly filled last line
        // leaves its gap on the far side.
        if (startCorner == UpperRight || startCorner == LowerRight) column = columns - 1 - column;
        if (startCorner == LowerLeft || startCorner == LowerRight) row = rows - 1 - row;
        const Vec2 offset = CellOffset(column, row, size, shape);
        rt->anchorMin = Vec2(0.0f, 1.0f);
        rt->anchorMax = Vec2(0.0f, 1.0f);
        rt->sizeDelta = cellSize;
        // The position is that of the pivot, so the pivot's share of the cell is added. A cell of
        // 100 at offset (110, 0) with a centred pivot lands at (160, -50).
        rt->SetAnchoredPosition(
            Vec2(offset.x + cellSize.x * rt->pivot.x, -offset.y - cellSize.y * (1.0f - rt->pivot.y)));
        ++i;
    }
}

void GridLayout::Register(ComponentFactory& factory) {
    factory.Register<GridLayout>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("padding", &GridLayout::padding)
        .Field("startCorner", &GridLayout::startCorner)
        .Field("startAxis", &GridLayout::startAxis)
        .Field("childAlignment", &GridLayout::childAlignment)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::constraintCount)
        .Field("fitContent", &GridLayout::fitContent);
}

}  // namespace Zarno
