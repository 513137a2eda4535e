/*
 * Lays out a grid of radio buttons that act as one control with at most one selected cell. The
 * cells sit in one row-by-row list, and the selection is an index into it, from which row, column
 * and tag are derived. A click on a cell comes back to the matrix, which moves the selection and
 * then sends its own action; selecting from code sends none.
 */
#include "ui/Matrix.h"

namespace ui {

MatrixRef Matrix::create(const Rect& frame, long rows, long columns, Size cellSize)
{
    MatrixRef matrix(new Matrix(frame, rows, columns, cellSize));
    // Runs after construction because build takes a weak pointer to the matrix through self, which
    // needs an owner to exist already.
    matrix->build();
    return matrix;
}

Matrix::Matrix(const Rect& frame, long rows, long columns, Size cellSize)
    : Control(frame)
    , m_rows(rows > 0 ? rows : 0)
    , m_columns(columns > 0 ? columns : 0)
    , m_cellSize(cellSize)
{
}

// Every cell tells the matrix of its click; the matrix, not the cell, then
// sends the action, so the cells share one selector and behave as one group.
void Matrix::build()
{
    // The matrix owns its cells and they own this handler, so a strong pointer here would keep
    // both alive forever.
    std::weak_ptr<Matrix> weak = self<Matrix>();
    for (long index = 0; index < m_rows * m_columns; ++index) {
        auto cell = Button::create();
        cell->setButtonType(ButtonType::Radio);
        cell->setTitle({});
        cell->setTag(index);
        cell->setAction(
            [weak](Control& sender) {
                if (auto matrix = weak.lock())
                    matrix->cellClicked(static_cast<Button&>(sender));
            },
            "matrixCellClicked:");
        addSubview(cell);
        m_cells.push_back(cell);
    }
    layoutCells();
    if (!m_cells.empty())
        select(m_cells.front().get());
}

void Matrix::layoutCells()
{
    for (long row = 0; row < m_rows; ++row)
        for (long column = 0; column < m_columns; ++column) {
            // With cells 30 wide and 20 high, spacing 5 and a height of 50, row 1 column 2 lands
            // at x 70, y 5.
            const double x = column * (m_cellSize.width + m_spacing.width);
            // Row 0 is the top row; the view's origin is at its lower left.
            const double y = bounds().size.height - (row + 1) * m_cellSize.height - row * m_spacing.height;
            m_cells[static_cast<size_t>(row * m_columns + column)]->setFrame(Rect(x, y, m_cellSize.width, m_cellSize.height));
        }
}

void Matrix::setIntercellSpacing(Size spacing)
{
    m_spacing = spacing;
    layoutCells();
}

ButtonRef Matrix::cellAtRow(long row, long column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return nullptr;
    return m_cells[static_cast<size_t>(row * m_columns + column)];
}

ButtonRef Matrix::cellWithTag(long tag) const
{
    for (const auto& cell : m_cells)
        if (cell->tag() == tag)
            return cell;
    return nullptr;
}

ButtonRef Matrix::selectedCell() const
{
    return m_selected < 0 ? nullptr : m_cells[static_cast<size_t>(m_selected)];
}

// With three columns, index 5 is row 1, column 2; with no selection both are -1.
long Matrix::selectedRow() const { return m_selected < 0 || m_columns == 0 ? -1 : m_selected / m_columns; }

long Matrix::selectedColumn() const { return m_selected < 0 || m_columns == 0 ? -1 : m_selected % m_columns; }

long Matrix::selectedTag() const
{
    auto cell = selectedCell();
    return cell ? cell->tag() : -1;
}

// An unknown tag returns false and leaves the selection as it was.
bool Matrix::selectCellWithTag(long tag)
{
    auto cell = cellWithTag(tag);
    if (!cell)
        return false;
    select(cell.get());
    return true;
}

bool Matrix::selectCellAtRow(long row, long column)
{
    auto cell = cellAtRow(row, column);
    if (!cell)
        return false;
    select(cell.get());
    return true;
}

// Sets the state of every cell, so the previous one is switched off too; a null or foreign button
// leaves nothing selected.
void Matrix::select(const Button* chosen)
{
    m_selected = -1;
    for (size_t index = 0; index < m_cells.size(); ++index) {
        const bool on = m_cells[index].get() == chosen;
        m_cells[index]->setState(on ? ControlState::On : ControlState::Off);
        if (on)
            m_selected = static_cast<long>(index);
    }
    setNeedsDisplay(true);
}

void Matrix::cellClicked(const Button& cell)
{
    if (!isEnabled())
        return;
    // The action may release the last outside reference to the matrix. Selecting comes first so
    // that the action's receiver reads the new selection.
    auto keepAlive = self<Matrix>();
    select(&cell);
    sendAction();
}

void Matrix::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    for (const auto& cell : m_cells)
        cell->setEnabled(enabled);
}

base::Value Matrix::objectValue() const { return base::Value(static_cast<int64_t>(selectedTag())); }

} // namespace ui
