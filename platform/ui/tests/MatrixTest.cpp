/*
 * Checks a grid of radio cells that acts as one control: its layout, its single selection, the
 * action it sends and its enabled state. Clicks go through a cell in a shown window, change the
 * selection and send the matrix's action, while selecting in code changes the selection silently.
 * The fixture records the senders of that action, so a test can tell the two paths apart.
 */
#include "ui/Matrix.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class MatrixTest : public test::UITest {
protected:
    // One row of two cells, tagged 12 and 13, in a shown window.
    void SetUp() override
    {
        UITest::SetUp();
        matrix = Matrix::create(Rect(10, 10, 200, 18), 1, 2, Size(100, 18));
        matrix->cellAtRow(0, 0)->setTag(12);
        matrix->cellAtRow(0, 1)->setTag(13);
        // Keeps the sender's address, so a test can check that it is the matrix and not the
        // clicked cell.
        matrix->setAction([this](Control& sender) { senders.push_back(&sender); }, "typeClicked:");
        window = makeWindow();
        window->contentView()->addSubview(matrix);
        window->makeKeyAndOrderFront();
    }
    MatrixRef matrix;
    WindowRef window;
    std::vector<Control*> senders;
};

TEST_F(MatrixTest, CellsAreLaidOutRowByRowAndTheFirstIsSelected)
{
    auto grid = Matrix::create(Rect(0, 0, 210, 40), 2, 2, Size(100, 18));
    grid->setIntercellSpacing(Size(10, 4));
    // Row 0 is the top row while y grows upwards: it sits above row 1 and the gap, at 18+4 = 22.
    // The second column starts at 100+10 = 110.
    EXPECT_EQ(grid->cellAtRow(0, 1)->frame(), Rect(110, 22, 100, 18));
    EXPECT_EQ(grid->cellAtRow(1, 0)->frame(), Rect(0, 0, 100, 18));
    // Indexes outside the grid, negative ones included, give null, so callers must check before
    // using the cell.
    EXPECT_EQ(grid->cellAtRow(2, 0), nullptr);
    EXPECT_EQ(grid->cellAtRow(0, -1), nullptr);
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_EQ(grid->selectedColumn(), 0);
    EXPECT_EQ(grid->cellAtRow(0, 0)->buttonType(), ButtonType::Radio);
}

TEST_F(MatrixTest, AClickSelectsTheCellTurnsTheOtherOffAndSendsTheMatrixAsSender)
{
    clickView(matrix->cellAtRow(0, 1));
    EXPECT_EQ(matrix->selectedTag(), 13);
    EXPECT_EQ(matrix->selectedColumn(), 1);
    EXPECT_EQ(matrix->cellWithTag(12)->state(), ControlState::Off);
    EXPECT_EQ(matrix->cellWithTag(13)->state(), ControlState::On);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], matrix.get());
    // The matrix's integer value is the tag of its selected cell.
    EXPECT_EQ(matrix->intValue(), 13);
}

TEST_F(MatrixTest, SelectingInCodeSendsNothingAndUnknownTagsChangeNothing)
{
    EXPECT_TRUE(matrix->selectCellWithTag(13));
    EXPECT_FALSE(matrix->selectCellWithTag(99));
    // The matrix has one row, so row 1 does not exist. A failed selection reports false and leaves
    // 13 selected.
    EXPECT_FALSE(matrix->selectCellAtRow(1, 0));
    EXPECT_EQ(matrix->selectedTag(), 13);
    EXPECT_TRUE(senders.empty());
}

TEST_F(MatrixTest, ADisabledMatrixDisablesItsCellsAndIgnoresClicks)
{
    matrix->setEnabled(false);
    EXPECT_FALSE(matrix->cellWithTag(13)->isEnabled());
    clickView(matrix->cellWithTag(13));
    // 12 is the tag of the first cell, selected since the matrix was created.
    EXPECT_EQ(matrix->selectedTag(), 12);
    EXPECT_TRUE(senders.empty());
    matrix->setEnabled(true);
    // The same click now takes effect, so it was the disabled state that blocked it before.
    clickView(matrix->cellWithTag(13));
    EXPECT_EQ(matrix->selectedTag(), 13);
}

} // namespace
} // namespace ui
