#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/Control.h"
#include "ui/IndexSet.h"
#include "ui/TableColumn.h"
#include "ui/TableRowView.h"

namespace ui {

inline constexpr const char* kTableViewSelectionDidChangeNotification = "NSTableViewSelectionDidChangeNotification";

class TableView;
using TableViewRef = std::shared_ptr<TableView>;

// Where a table view's rows come from.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual long numberOfRowsInTableView(TableView&) { return 0; }
    virtual base::Value objectValueForTableColumn(TableView&, TableColumn*, long /*row*/) { return {}; }
};

// What a table view asks and tells about its rows. The cell view of a column
// and row usually comes from TableView::makeViewWithIdentifier, so that views
// that scrolled away are used again.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual ViewRef viewForTableColumn(TableView&, TableColumn*, long /*row*/) { return nullptr; }
    // Null: a plain row view.
    virtual TableRowViewRef rowViewForRow(TableView&, long /*row*/) { return nullptr; }
    // Below zero: the table's row height.
    virtual double heightOfRow(TableView&, long /*row*/) { return -1; }
    virtual bool shouldSelectRow(TableView&, long /*row*/) { return true; }
    virtual bool isGroupRow(TableView&, long /*row*/) { return false; }
    virtual void selectionDidChange(TableView&) { }
};

// How inserted and removed rows are animated. The table's state changes at
// once; the option only names the effect.
namespace TableViewAnimation {
constexpr uint32_t None = 0;
constexpr uint32_t Fade = 1;
constexpr uint32_t Gap = 2;
constexpr uint32_t SlideUp = 0x10;
constexpr uint32_t SlideDown = 0x20;
constexpr uint32_t SlideLeft = 0x30;
constexpr uint32_t SlideRight = 0x40;
} // namespace TableViewAnimation

namespace TableViewGrid {
constexpr uint32_t None = 0;
constexpr uint32_t SolidVertical = 1;
constexpr uint32_t SolidHorizontal = 2;
} // namespace TableViewGrid

enum class TableViewSelectionHighlightStyle { None = -1, Regular = 0, SourceList = 1 };

// A view-based table: rows stacked from the top (the view is flipped), one
// cell view per column and row inside a row view. Only the rows in or near
// the visible rect have views; views of rows that scroll away go back to a
// pool by identifier for makeViewWithIdentifier to hand out again, so a
// table of any length keeps a bounded number of views. A click selects a
// row (as the delegate allows), then sends the action, or the double action
// for a double click; the clicked row stays known for the action and for the
// menu of a right click.
class TableView : public Control {
public:
    using ViewMaker = std::function<ViewRef()>;

    static TableViewRef create(const Rect& frame = {});
    ~TableView() override;

    // Not retained.
    TableViewDataSource* dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }

    // Columns.
    const std::vector<TableColumnRef>& tableColumns() const { return m_columns; }
    void addTableColumn(const TableColumnRef& column);
    void removeTableColumn(const TableColumn* column);
    long columnWithIdentifier(const std::string& identifier) const;
    TableColumnRef tableColumnWithIdentifier(const std::string& identifier) const;
    long numberOfColumns() const { return static_cast<long>(m_columns.size()); }
    Rect rectOfColumn(long column) const;

    // Views. A view of the identifier that left the screen, else one from the
    // maker registered for the identifier, else null. The owner stands for
    // the object a view is loaded for; it is not retained.
    ViewRef makeViewWithIdentifier(const std::string& identifier, const void* owner);
    void registerViewMaker(const std::string& identifier, ViewMaker maker);
    ViewRef viewAtColumn(long column, long row, bool makeIfNecessary);
    TableRowViewRef rowViewAtRow(long row, bool makeIfNecessary);
    long rowForView(const View* view) const;
    long columnForView(const View* view) const;
    // How many row views are alive (shown or made on request).
    size_t numberOfRowViews() const { return m_rows.size(); }
    void enumerateAvailableRowViews(const std::function<void(TableRowView&, long row)>& block) const;

    // Rows and geometry.
    long numberOfRows() const { return m_numberOfRows; }
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    Size intercellSpacing() const { return m_intercellSpacing; }
    void setIntercellSpacing(Size spacing);
    Rect rectOfRow(long row) const;
    // The first row and the count of rows that meet the rect.
    std::pair<long, long> rowsInRect(const Rect& rect) const;
    long rowAtPoint(Point point) const; // -1 outside the rows
    long columnAtPoint(Point point) const;
    Rect frameOfCellAtColumn(long column, long row) const;
    void scrollRowToVisible(long row);

    // Reloading and changing rows.
    void reloadData();
    void reloadDataForRowIndexes(const IndexSet& rows, const IndexSet& columns);
    void noteNumberOfRowsChanged();
    void noteHeightOfRowsWithIndexesChanged(const IndexSet& rows);
    void beginUpdates() { ++m_updateDepth; }
    void endUpdates();
    void insertRowsAtIndexes(const IndexSet& rows, uint32_t animation);
    void removeRowsAtIndexes(const IndexSet& rows, uint32_t animation);

    // Selection.
    const IndexSet& selectedRowIndexes() const { return m_selection; }
    // The last selected row, -1 when none.
    long selectedRow() const { return m_selection.lastIndex(); }
    long numberOfSelectedRows() const { return static_cast<long>(m_selection.count()); }
    bool isRowSelected(long row) const { return m_selection.contains(row); }
    void selectRowIndexes(const IndexSet& rows, bool byExtendingSelection);
    void deselectRow(long row);
    void deselectAll();
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool flag) { m_allowsMultipleSelection = flag; }
    bool allowsEmptySelection() const { return m_allowsEmptySelection; }
    void setAllowsEmptySelection(bool flag) { m_allowsEmptySelection = flag; }
    long clickedRow() const { return m_clickedRow; }
    long clickedColumn() const { return m_clickedColumn; }

    void setDoubleAction(Action::Handler handler, std::string selector = {}) { m_doubleAction.setAction(std::move(handler), std::move(selector)); }
    const std::string& doubleAction() const { return m_doubleAction.selector(); }

    // Appearance.
    uint32_t gridStyleMask() const { return m_gridStyleMask; }
    void setGridStyleMask(uint32_t mask) { m_gridStyleMask = mask; setNeedsDisplay(true); }
    bool usesAlternatingRowBackgroundColors() const { return m_alternatingRows; }
    void setUsesAlternatingRowBackgroundColors(bool flag) { m_alternatingRows = flag; setNeedsDisplay(true); }
    std::shared_ptr<Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::shared_ptr<Color> color) { m_backgroundColor = std::move(color); setNeedsDisplay(true); }
    TableViewSelectionHighlightStyle selectionHighlightStyle() const { return m_highlightStyle; }
    void setSelectionHighlightStyle(TableViewSelectionHighlightStyle style) { m_highlightStyle = style; }

    // The menu of a right click; the clicked row is set before it is shown.
    std::shared_ptr<Menu> menu() const { return m_menu; }
    void setMenu(std::shared_ptr<Menu> menu) { m_menu = std::move(menu); }
    std::shared_ptr<Menu> menuForEvent(const Event& event);

    // Brings the row views up to date with the visible rect.
    void tile();

    bool isFlipped() const override { return true; }
    void mouseDown(const Event& event) override;
    void mouseUp(const Event&) override { }
    void rightMouseDown(const Event& event) override;
    void viewDidMoveToSuperview() override;
    void frameDidChange(const Rect& oldFrame) override;

protected:
    explicit TableView(const Rect& frame);

    // Where rows come from; the outline view answers these from its items.
    virtual long rowCountFromSource();
    virtual ViewRef makeCellView(TableColumn* column, long row);
    virtual TableRowViewRef makeRowView(long row);
    virtual double heightOfRowFromDelegate(long row);
    virtual bool shouldSelectRowFromDelegate(long row);
    virtual bool isGroupRowFromDelegate(long row);
    virtual void selectionDidChange();

private:
    struct RowEntry {
        TableRowViewRef rowView;
        std::map<long, ViewRef> cells; // by column
    };

    void recomputeRowGeometry();
    void resizeToFitRows();
    double rowTop(long row) const;
    bool isUpdating() const { return m_updateDepth > 0; }
    // Row geometry, frame and row views again (once the updates end).
    void relayout();
    RowEntry& makeRow(long row);
    void fillCell(RowEntry& entry, long column, long row);
    void recycleCell(ViewRef cell);
    void recycleRow(long row);
    void recycleAllRows();
    void placeRow(RowEntry& entry, long row);
    void shiftRows(long from, long delta);
    void setSelection(IndexSet rows);
    void clickRow(long row, const Event& event);
    long rowAtEvent(const Event& event) const;
    void observeClipView(bool observe);

    TableViewDataSource* m_dataSource { nullptr };
    TableViewDelegate* m_delegate { nullptr };
    std::vector<TableColumnRef> m_columns;
    long m_numberOfRows { 0 };
    std::vector<double> m_rowTops; // m_numberOfRows + 1 offsets from the top
    std::map<long, RowEntry> m_rows;
    std::map<std::string, std::vector<ViewRef>> m_reusePool;
    std::map<std::string, ViewMaker> m_makers;
    IndexSet m_selection;
    bool m_allowsMultipleSelection { false };
    bool m_allowsEmptySelection { true };
    long m_clickedRow { -1 };
    long m_clickedColumn { -1 };
    Action m_doubleAction;
    double m_rowHeight { 17 };
    Size m_intercellSpacing { 3, 2 };
    int m_updateDepth { 0 };
    bool m_needsRelayout { false };
    uint32_t m_gridStyleMask { TableViewGrid::None };
    bool m_alternatingRows { false };
    std::shared_ptr<Color> m_backgroundColor;
    TableViewSelectionHighlightStyle m_highlightStyle { TableViewSelectionHighlightStyle::Regular };
    std::shared_ptr<Menu> m_menu;
    const View* m_observedClipView { nullptr };
};

} // namespace ui
