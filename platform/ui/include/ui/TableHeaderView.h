#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class TableHeaderView;
using TableHeaderViewRef = std::shared_ptr<TableHeaderView>;
class TableView;

// The strip above a table view's rows that shows each column's title over
// the column. It is as wide as its table; a click on a column's header is
// reported to the table, which tells its delegate (mouse down in the header,
// then a click when the mouse goes up over the same column). Dragging the
// divider after a column the user may resize changes the column's width.
class TableHeaderView : public View {
public:
    static constexpr double kDefaultHeight = 23;

    static TableHeaderViewRef create(const Rect& frame = Rect(0, 0, 0, kDefaultHeight));
    ~TableHeaderView() override;

    // The table it heads; set by the table (not retained).
    TableView* tableView() const { return m_tableView; }
    void setTableView(TableView* table);

    // A column's header, in the header's coordinates; the zero rect for a bad column.
    Rect headerRectOfColumn(long column) const;
    long columnAtPoint(Point point) const; // -1 outside the columns
    // The column whose header the mouse went down in; -1 when none.
    long clickedColumn() const { return m_pressedColumn; }
    // The column whose divider lies under a point; -1 when none.
    long resizableColumnAtPoint(Point point) const;

    // Follows the table's width and its columns.
    void tableDidLayOutColumns();

    bool isFlipped() const override { return true; }
    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;

protected:
    explicit TableHeaderView(const Rect& frame) : View(frame) { }

private:
    long columnAtEvent(const Event& event) const;

    TableView* m_tableView { nullptr };
    long m_pressedColumn { -1 };
    struct Resize {
        long column { -1 };
        double startX { 0 };
        double startWidth { 0 };
    } m_resize;
};

} // namespace ui
