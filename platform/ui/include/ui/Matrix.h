#pragma once

#include <memory>
#include <vector>

#include "ui/Button.h"
#include "ui/Control.h"

namespace ui {

class Matrix;
using MatrixRef = std::shared_ptr<Matrix>;

// A grid of radio cells of which exactly one is selected: a click on a cell
// selects it (turning the others off) and sends the matrix's action with the
// matrix as sender. Cells are radio buttons laid out row by row, each
// `cellSize` large, `intercellSpacing` apart; they keep their own titles and
// tags. Disabling the matrix disables every cell.
class Matrix : public Control {
public:
    static MatrixRef create(const Rect& frame, long rows, long columns, Size cellSize = Size { 100, 18 });

    long numberOfRows() const { return m_rows; }
    long numberOfColumns() const { return m_columns; }
    Size cellSize() const { return m_cellSize; }
    Size intercellSpacing() const { return m_spacing; }
    void setIntercellSpacing(Size spacing);
    // Null outside the grid.
    ButtonRef cellAtRow(long row, long column) const;
    ButtonRef cellWithTag(long tag) const;
    const std::vector<ButtonRef>& cells() const { return m_cells; }

    // Null when none is selected.
    ButtonRef selectedCell() const;
    long selectedRow() const;
    long selectedColumn() const;
    // The selected cell's tag; -1 when none is selected.
    long selectedTag() const;
    // Selects in code (no action is sent); false for a tag or place no cell has.
    bool selectCellWithTag(long tag);
    bool selectCellAtRow(long row, long column);

    void setEnabled(bool enabled) override;
    // The selected cell's tag.
    base::Value objectValue() const override;

protected:
    Matrix(const Rect& frame, long rows, long columns, Size cellSize);

private:
    void build();
    void layoutCells();
    void select(const Button* cell);
    void cellClicked(const Button& cell);

    long m_rows { 0 };
    long m_columns { 0 };
    Size m_cellSize;
    Size m_spacing { 0, 0 };
    std::vector<ButtonRef> m_cells;
    long m_selected { -1 };
};

} // namespace ui
