#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Popover.h" // RectEdge
#include "ui/TextBlock.h"

namespace ui {

enum class TextTableLayoutAlgorithm { Automatic, Fixed };
// The layers around a cell's content, inside out.
enum class TextBlockLayer { Padding = -1, Border = 0, Margin = 1 };
enum class TextBlockVerticalAlignment { Top, Middle, Bottom, Baseline };

// A table that paragraphs are laid out in: each cell is a paragraph whose
// attributes carry a table block naming the table, its row and its column.
// The table keeps its column count and options, and learns each column's
// width from the blocks applied to its cells (the widest cell with its
// padding, border and margin), so that a cell knows where its content
// starts across the table.
class TextTable final : public base::Object {
public:
    static std::shared_ptr<TextTable> create() { return std::shared_ptr<TextTable>(new TextTable()); }

    long numberOfColumns() const { return m_numberOfColumns; }
    void setNumberOfColumns(long columns) { m_numberOfColumns = columns < 0 ? 0 : columns; }
    TextTableLayoutAlgorithm layoutAlgorithm() const { return m_layoutAlgorithm; }
    void setLayoutAlgorithm(TextTableLayoutAlgorithm algorithm) { m_layoutAlgorithm = algorithm; }
    bool collapsesBorders() const { return m_collapsesBorders; }
    void setCollapsesBorders(bool flag) { m_collapsesBorders = flag; }
    bool hidesEmptyCells() const { return m_hidesEmptyCells; }
    void setHidesEmptyCells(bool flag) { m_hidesEmptyCells = flag; }

    // A cell of the column takes that much room across; the column is as
    // wide as its widest cell. Bad columns and widths are ignored.
    void noteCellWidth(long column, double width);
    // A cell of the column whose content takes `percent` of the table's
    // width, plus `insets` of padding, border and margin.
    void noteCellPercentage(long column, double percent, double insets);
    // The column's width in a table `tableWidth` wide (cells in percent
    // count only when that width is known, above 0).
    double widthOfColumn(long column, double tableWidth = 0) const;
    // Where the column starts: the widths of the columns before it.
    double offsetOfColumn(long column, double tableWidth = 0) const;

private:
    TextTable() = default;

    long m_numberOfColumns { 0 };
    TextTableLayoutAlgorithm m_layoutAlgorithm { TextTableLayoutAlgorithm::Automatic };
    bool m_collapsesBorders { false };
    bool m_hidesEmptyCells { false };
    std::map<long, double> m_columnWidths;
    // Per column: the largest percentage of a cell and the insets of that cell.
    std::map<long, std::pair<double, double>> m_columnPercentages;
};

using TextTableRef = std::shared_ptr<TextTable>;

// One cell of a text table: its row and column (and spans), the absolute
// width of its content, the widths of its padding, border and margin at each
// edge, its vertical alignment and its border colour per edge. Applied to a
// paragraph's attributes, it limits the paragraph to its content width (a
// text block of the paragraph style) and rides along with the text, so that
// whoever reads the text finds the cell again.
class TextTableBlock final : public base::Object {
public:
    // The custom attribute the block travels under.
    static constexpr const char* kAttributeName = "TextTableBlock";

    static std::shared_ptr<TextTableBlock> create(const TextTableRef& table, long row, long rowSpan, long column,
                                                  long columnSpan);
    // The block a paragraph's attributes carry; null when they carry none.
    static std::shared_ptr<TextTableBlock> blockOfAttributes(const TextAttributes& attributes);

    const TextTableRef& table() const { return m_table; }
    long startingRow() const { return m_startingRow; }
    long rowSpan() const { return m_rowSpan; }
    long startingColumn() const { return m_startingColumn; }
    long columnSpan() const { return m_columnSpan; }

    // Absolute points or a percentage of the table's width; zero or less
    // means no limit.
    double contentWidth() const { return m_contentWidth; }
    TextBlockValueType contentWidthValueType() const { return m_contentWidthType; }
    void setContentWidth(double width, TextBlockValueType type = TextBlockValueType::Absolute)
    {
        m_contentWidth = width > 0 ? width : 0;
        m_contentWidthType = type;
    }
    // Widths below zero count as zero.
    double widthForLayer(TextBlockLayer layer, RectEdge edge) const;
    void setWidth(double width, TextBlockLayer layer, RectEdge edge);
    void setWidth(double width, TextBlockLayer layer);
    TextBlockVerticalAlignment verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(TextBlockVerticalAlignment alignment) { m_verticalAlignment = alignment; }
    // Null at an edge without a border colour.
    const ColorRef& borderColorForEdge(RectEdge edge) const { return m_borderColors[index(edge)]; }
    void setBorderColor(ColorRef color, RectEdge edge) { m_borderColors[index(edge)] = std::move(color); }
    void setBorderColor(const ColorRef& color) { m_borderColors.fill(color); }

    // The room padding, border and margin take at the edge.
    double insetAtEdge(RectEdge edge) const;
    // Where the content starts across a table `tableWidth` wide: after the
    // columns before the cell and its own insets on the left.
    double contentOrigin(double tableWidth = 0) const;
    // Puts the cell into a paragraph's attributes: the paragraph style (the
    // given one, or the default) gets a text block of the content width, the
    // block itself goes under kAttributeName, and the table learns the
    // width the cell takes.
    void applyToAttributes(TextAttributes& attributes) const;

private:
    TextTableBlock() = default;
    static size_t index(RectEdge edge) { return static_cast<size_t>(edge); }
    static size_t index(TextBlockLayer layer) { return static_cast<size_t>(static_cast<int>(layer) + 1); }

    TextTableRef m_table;
    long m_startingRow { 0 };
    long m_rowSpan { 1 };
    long m_startingColumn { 0 };
    long m_columnSpan { 1 };
    double m_contentWidth { 0 };
    TextBlockValueType m_contentWidthType { TextBlockValueType::Absolute };
    std::array<std::array<double, 4>, 3> m_widths {};
    TextBlockVerticalAlignment m_verticalAlignment { TextBlockVerticalAlignment::Top };
    std::array<ColorRef, 4> m_borderColors {};
};

using TextTableBlockRef = std::shared_ptr<TextTableBlock>;

} // namespace ui
