/*
 * Checks where a grid layout puts its children, how many columns it picks and how tall it makes
 * its container. The fixture builds a container with numbered cells and a test sets the grid's
 * fields. RebuildLayout has to run before positions or sizes are read, since those come from the
 * laid-out rectangles. The last test asks a bare grid for its shape, with no scene or layout pass.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/GridLayout.h"

namespace Zarno::Test {
namespace {

class GridLayoutTest : public UiFixture {
protected:
    // A 660 x 500 container with its top-left corner at (100, 1500) in canvas units.
    GridLayout* MakeGrid(int children) {
        GameObject* canvas = MakeCanvas();
        container_ = MakeRect(canvas, "grid", Vec2(0, 1), Vec2(100, -420), Vec2(660, 500), Vec2(0, 1));
        GridLayout* grid = container_->object().AddComponent<GridLayout>();
        grid->cellSize = Vec2(200, 100);
        grid->spacing = Vec2(20, 10);
        for (int i = 0; i < children; ++i) {
            cells_.push_back(
                MakeRect(&container_->object(), "cell" + std::to_string(i), Vec2(0.5f), Vec2(0), Vec2(1)));
        }
        return grid;
    }
    // A cell's top-left corner relative to the container's, y down.
    Vec2 Corner(int i) const {
        // Canvas y grows upwards, so the distance down from the top is the container's max.y minus
        // the cell's: a cell topped at 1390 in a container topped at 1500 gives 110.
        const UiRect& c = cells_[std::size_t(i)]->canvasRect();
        const UiRect& g = container_->canvasRect();
        return Vec2(c.min.x - g.min.x, g.max.y - c.max.y);
    }
    RectTransform* container_ = nullptr;
    std::vector<RectTransform*> cells_;
};

TEST_F(GridLayoutTest, PlacesCellsByCornerAxisConstraintAndPadding) {
    struct Case {
        const char* label;
        int corner, axis, constraint, count, alignment;
        UiPadding padding;
        std::vector<Vec2> corners;  // cells 0..4
    };
    // With the gaps, cells step by 220 across and 110 down. Three need 640 of the 660 width;
    // padding of 35 on both sides leaves 590, room for two. Centring two columns (420 wide) leaves
    // 240 over, so 120 on the left. The start corner changes the order within the block, not the
    // block's place: from the upper right, cell 0 is at 220.
    const Case cases[] = {
        {"flexible fills rows: 3 fit in 660",
         GridLayout::UpperLeft,
         0,
         GridLayout::Flexible,
         0,
         0,
         {},
         {{0, 0}, {220, 0}, {440, 0}, {0, 110}, {220, 110}}},
        {"padding leaves room for 2",
         GridLayout::UpperLeft,
         0,
         GridLayout::Flexible,
         0,
         0,
         {35, 35, 35, 10},
         {{35, 35}, {255, 35}, {35, 145}, {255, 145}, {35, 255}}},
        {"fixed 2 columns, centred",
         GridLayout::UpperLeft,
         0,
         GridLayout::FixedColumnCount,
         2,
         1,
         {},
         {{120, 0}, {340, 0}, {120, 110}, {340, 110}, {120, 220}}},
        {"from the upper right",
         GridLayout::UpperRight,
         0,
         GridLayout::FixedColumnCount,
         2,
         0,
         {},
         {{220, 0}, {0, 0}, {220, 110}, {0, 110}, {220, 220}}},
        {"columns first, 2 rows",
         GridLayout::UpperLeft,
         1,
         GridLayout::FixedRowCount,
         2,
         0,
         {},
         {{0, 0}, {0, 110}, {220, 0}, {220, 110}, {440, 0}}},
        {"from the lower left",
         GridLayout::LowerLeft,
         0,
         GridLayout::FixedColumnCount,
         3,
         0,
         {},
         {{0, 110}, {220, 110}, {440, 110}, {0, 0}, {220, 0}}},
    };
    for (const Case& c : cases) {
        engine_.ResetScene("Grid");
        // MakeGrid appends to this list, so without the clear Corner(i) would keep reading the
        // first case's cells, whose scene has been reset.
        cells_.clear();
        GridLayout* grid = MakeGrid(5);
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        grid->padding = c.padding;
        ui_->RebuildLayout();
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Corner(i).x, c.corners[std::size_t(i)].x, 0.01f) << c.label << " cell " << i;
            EXPECT_NEAR(Corner(i).y, c.corners[std::size_t(i)].y, 0.01f) << c.label << " cell " << i;
            EXPECT_EQ(cells_[std::size_t(i)]->size(), Vec2(200, 100)) << c.label;
        }
    }
}

TEST_F(GridLayoutTest, SkipsHiddenChildrenAndFitsTheContentHeight) {
    GridLayout* grid = MakeGrid(7);
    grid->constraint = GridLayout::FixedColumnCount;
    grid->constraintCount = 3;
    grid->fitContent = true;
    grid->padding = UiPadding{0, 0, 35, 10};
    cells_[1]->object().SetActive(false);
    ui_->RebuildLayout();
    EXPECT_EQ(Corner(2), Vec2(220, 35));  // takes the hidden cell's place
    // Cell 6 is the sixth visible one: third column, second row, so 2 x 220 across and 35 + 110
    // down.
    EXPECT_EQ(Corner(6), Vec2(440, 145));
    // Six cells in three columns: two rows, 35 + 100 + 10 + 100 + 10.
    EXPECT_NEAR(container_->size().y, 255.0f, 0.01f);
    EXPECT_NEAR(container_->canvasRect().max.y, 1500.0f, 0.01f);  // grows downwards from its top pivot
}

TEST_F(GridLayoutTest, FlexibleColumnCountMatchesTheLevelSelectRule) {
    // Level select: with W = 5C + 4S exactly, only 4 cells fit once the margins are set for 4.
    GridLayout grid;
    grid.cellSize = Vec2(150, 150);
    grid.spacing = Vec2(30, 30);
    // Five cells and four gaps take 870, the whole width, so an exact fit has to count as fitting.
    const float w = 5 * 150 + 4 * 30;
    EXPECT_EQ(grid.GridShape(20, Vec2(w, 1000)).x, 5.0f);
    // The margins are (870 - 600 - 90) / 2 = 90 a side, which leaves 690: again an exact fit, now
    // for four cells.
    grid.padding.left = grid.padding.right = int(w - 4 * 150 - 3 * 30) / 2;
    EXPECT_EQ(grid.GridShape(20, Vec2(w, 1000)).x, 4.0f);
}

}  // namespace
}  // namespace Zarno::Test
