#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/ArrayController.h"
#include "ui/Control.h"
#include "ui/IndexSet.h"
#include "ui/TableColumn.h"
#include "ui/TableHeaderView.h"
#include "ui/TableRowView.h"

namespace ui {

inline constexpr const char* kTableViewSelectionDidChangeNotification = "NSTableViewSelectionDidChangeNotification";
// userInfo: the column ("NSTableColumn") and its width before ("NSOldWidth").
inline constexpr const char* kTableViewColumnDidResizeNotification = "NSTableViewColumnDidResizeNotification";
inline constexpr const char* kTableColumnKey = "NSTableColumn";
inline constexpr const char* kOldWidthKey = "NSOldWidth";
// The identifier under which a table finds its row views when its delegate
// gives none (a view made for it, or one from the pool).
inline constexpr const char* kTableViewRowViewKey = "NSTableViewRowViewKey";
// Bindings: the name of the content binding, the key path of an array
// controller's arranged objects, and the keys of what infoForBinding reports.
inline constexpr const char* kContentBinding = "content";
inline constexpr const char* kArrangedObjectsKeyPath = "arrangedObjects";
inline constexpr const char* kObservedObjectKey = "NSObservedObject";
inline constexpr const char* kObservedKeyPathKey = "NSObservedKeyPath";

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
    // The column is null for a group row, whose one view spans the row.
    virtual ViewRef viewForTableColumn(TableView&, TableColumn*, long /*row*/) { return nullptr; }
    // Null: a plain row view. A row view with an identifier goes back to the
    // pool when its row leaves, as cell views do.
    virtual TableRowViewRef rowViewForRow(TableView&, long /*row*/) { return nullptr; }
    // A row came on screen (or was made on request): its row view holds its
    // cell views, each with its object value.
    virtual void didAddRowView(TableView&, TableRowView&, long /*row*/) { }
    // Below zero: the table's row height.
    virtual double heightOfRow(TableView&, long /*row*/) { return -1; }
    // The heights of all rows at once, for a delegate that already holds
    // them (one per row; below zero: the table's row height), or null to be
    // asked row by row. Asked when the table lays every row out.
    virtual const std::vector<double>* heightsOfAllRows(TableView&) { return nullptr; }
    virtual bool shouldSelectRow(TableView&, long /*row*/) { return true; }
    virtual bool isGroupRow(TableView&, long /*row*/) { return false; }
    virtual void selectionDidChange(TableView&) { }
    // Asked before a cell is edited.
    virtual bool shouldEditTableColumn(TableView&, TableColumn*, long /*row*/) { return true; }
    // The mouse went down in a column's header, and then up over it (a click).
    virtual void mouseDownInHeaderOfTableColumn(TableView&, TableColumn*) { }
    virtual void didClickTableColumn(TableView&, TableColumn*) { }
    // After a column's width changed (also posted as the column-did-resize notification).
    virtual void columnDidResize(TableView&, TableColumn*, double /*oldWidth*/) { }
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

// How the columns share a change of the table's width, with the platform's values.
enum class TableViewColumnAutoresizingStyle {
    None = 0,
    Uniform = 1,
    Sequential = 2,        // from the last column back
    ReverseSequential = 3, // from the first column on
    LastColumnOnly = 4,
    FirstColumnOnly = 5,
};

// A view-based table: rows stacked from the top (the view is flipped), one
// cell view per column and row inside a row view (a group row has one view
// across the row instead). Only the rows in or near the visible rect have
// views; row and cell views of rows that scroll away go back to a pool by
// identifier for makeViewWithIdentifier to hand out again, so a
// table of any length keeps a bounded number of views. A click selects a
// row (as the delegate allows), then sends the action, or the double action
// for a double click; the clicked row stays known for the action and for the
// menu of a right click.
// The table draws its background (plain or in alternating row colours) and
// its grid; the row views draw their selection. Its columns fill its width:
// when the width changes, the columns take the change by the autoresizing
// style, and the table is never narrower than its columns. A cell is edited
// through the text field of its cell view, which gets the keyboard; Return
// or leaving the field ends editing, Escape aborts it and puts the old text back.
class TableView : public Control {
public:
    using ViewMaker = std::function<ViewRef()>;

    static TableViewRef create(const Rect& frame = {});
    ~TableView() override;

    // Not retained. Setting either loads the rows again, so that a table
    // shows what its data source and delegate say without a reloadData.
    std::shared_ptr<TableViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& source);
    std::shared_ptr<TableViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // The content binding: the rows are the arranged objects of an array
    // controller (not retained), read at each reload in place of the data
    // source's count, and a cell view made for a row that is a TableCellView
    // gets the row's object as its object value. Only the content binding to
    // "arrangedObjects" exists: anything else is refused (false, logged).
    bool bind(const std::string& binding, const ArrayControllerRef& controller, const std::string& keyPath);
    void unbind(const std::string& binding);
    // The observed object and key path of the binding; nullopt while unbound
    // (or once its controller has gone).
    std::optional<base::Dictionary> infoForBinding(const std::string& binding) const;

    // Columns.
    const std::vector<TableColumnRef>& tableColumns() const { return m_columns; }
    void addTableColumn(const TableColumnRef& column);
    void removeTableColumn(const TableColumn* column);
    long columnWithIdentifier(const std::string& identifier) const;
    TableColumnRef tableColumnWithIdentifier(const std::string& identifier) const;
    long numberOfColumns() const { return static_cast<long>(m_columns.size()); }
    Rect rectOfColumn(long column) const;
    // The columns that meet the rect, as for rows.
    std::pair<long, long> columnsInRect(const Rect& rect) const;
    TableViewColumnAutoresizingStyle columnAutoresizingStyle() const { return m_autoresizingStyle; }
    void setColumnAutoresizingStyle(TableViewColumnAutoresizingStyle style) { m_autoresizingStyle = style; }
    // The last column takes up the width the columns leave over (or miss).
    void sizeLastColumnToFit();
    // The columns share the width they leave over (or miss) evenly.
    void sizeToFit();
    // Told by the columns of the table.
    void columnWidthDidChange(TableColumn& column, double oldWidth);
    void columnAppearanceDidChange();

    // The header above the rows (a table has one until it is set to null);
    // the enclosing scroll view is where it shows.
    TableHeaderViewRef headerView() const { return m_headerView; }
    ViewRef headerViewForEnclosingScrollView() const override;
    void setHeaderView(TableHeaderViewRef header);
    // Told by the header view.
    void headerMouseDownInColumn(long column);
    void headerClickedColumn(long column);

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

    // Editing. The text field of the cell view at the column and row gets the
    // keyboard (its text all selected: the platform leaves it so whatever
    // `select` says). Refused for a row or column out of range (logged), a
    // column that is not editable, a delegate that says no, or a cell without
    // an editable text field.
    void editColumn(long column, long row, const Event* event, bool select);
    long editedRow() const { return m_editing.row; }
    long editedColumn() const { return m_editing.column; }
    // Stops editing without keeping the edit; false when nothing was edited.
    bool abortEditing();

    // Sent for a double click, to the table's target (not retained).
    void setDoubleAction(Action::Handler handler, std::string selector = {}) { m_doubleAction.setAction(std::move(handler), std::move(selector)); }
    const std::string& doubleAction() const { return m_doubleAction.selector(); }

    // Appearance.
    uint32_t gridStyleMask() const { return m_gridStyleMask; }
    void setGridStyleMask(uint32_t mask) { m_gridStyleMask = mask; setNeedsDisplay(true); }
    std::shared_ptr<Color> gridColor() const;
    void setGridColor(std::shared_ptr<Color> color) { m_gridColor = std::move(color); setNeedsDisplay(true); }
    bool usesAlternatingRowBackgroundColors() const { return m_alternatingRows; }
    void setUsesAlternatingRowBackgroundColors(bool flag) { m_alternatingRows = flag; setNeedsDisplay(true); }
    // The two colours of alternating rows, even rows first.
    static std::pair<std::shared_ptr<Color>, std::shared_ptr<Color>> alternatingRowBackgroundColors();
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool flag) { m_drawsBackground = flag; setNeedsDisplay(true); }
    // The control background colour unless set.
    std::shared_ptr<Color> backgroundColor() const;
    void setBackgroundColor(std::shared_ptr<Color> color) { m_backgroundColor = std::move(color); setNeedsDisplay(true); }
    TableViewSelectionHighlightStyle selectionHighlightStyle() const { return m_highlightStyle; }
    void setSelectionHighlightStyle(TableViewSelectionHighlightStyle style);
    // The selection looks emphasised while the table (or a view in it) has
    // the keyboard of the key window.
    bool isEmphasized() const;
    // Background (plain or striped), then the grid.
    virtual void drawBackgroundInClipRect(const Rect& clipRect);
    virtual void drawGridInClipRect(const Rect& clipRect);
    void drawRect(const Rect& dirtyRect) override;

    // The view's menu, with the clicked row set before it is shown.
    std::shared_ptr<Menu> menuForEvent(const Event& event) override;

    // Brings the row views up to date with the visible rect.
    void tile();

    bool isFlipped() const override { return true; }
    void mouseDown(const Event& event) override;
    void mouseUp(const Event&) override { }
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // Escape while a cell is edited aborts the edit.
    void cancelOperation() override;
    void viewDidMoveToSuperview() override;
    void frameDidChange(const Rect& oldFrame) override;

protected:
    explicit TableView(const Rect& frame);

    // Where rows come from; the outline view answers these from its items.
    virtual long rowCountFromSource();
    virtual ViewRef makeCellView(TableColumn* column, long row);
    virtual TableRowViewRef makeRowView(long row);
    virtual double heightOfRowFromDelegate(long row);
    // Every row's height from the delegate at once, or null (see
    // TableViewDelegate::heightsOfAllRows).
    virtual const std::vector<double>* heightsOfAllRowsFromDelegate(TableViewDelegate&);
    virtual bool shouldSelectRowFromDelegate(long row);
    virtual bool isGroupRowFromDelegate(long row);
    virtual void selectionDidChange();

private:
    struct RowEntry {
        TableRowViewRef rowView;
        std::map<long, ViewRef> cells; // by column
        // A group row has one view across the row, made for no column and kept as column 0's.
        bool groupRow { false };
    };

    void recomputeRowGeometry();
    void resizeToFitRows();
    double rowTop(long row) const;
    bool isUpdating() const { return m_updateDepth > 0; }
    // Row geometry, frame and row views again (once the updates end).
    void relayout();
    // The frame and the row views placed by the row geometry as it stands.
    void placeRowsInGeometry();
    // Whether the row geometry follows the rows row by row (no full relayout
    // pending).
    bool isGeometryCurrent() const;
    // The geometry of one row added at, or taken from, `row`; the rows after
    // it move by its height (an added row's once measured).
    void insertRowGeometry(long row);
    void removeRowGeometry(long row);
    void measureRowsAwaitingHeight();
    // After rows were added or taken: placed now, at the end of the group of
    // updates, or laid out again when the geometry did not follow them.
    void finishRowChange(bool inPlace);
    RowEntry& makeRow(long row);
    void fillCell(RowEntry& entry, long column, long row);
    void recycleCell(ViewRef cell);
    void recycleRow(long row);
    void recycleAllRows();
    void placeRow(RowEntry& entry, long row);
    void shiftRows(long from, long delta);
    void setSelection(IndexSet rows);
    void clickRow(long row, const Event& event);
    void sendDoubleAction();
    long rowAtEvent(const Event& event) const;
    void observeClipView(bool observe);
    // Selected, emphasised, highlight style and stripe of a row view; the background style of its cells.
    void updateRowAppearance(RowEntry& entry, long row);
    void updateAllRowAppearances();
    // Width of the visible columns with their spacing.
    double columnsWidth() const;
    double clipViewWidth() const; // -1 outside a clip view
    void followClipViewWidth();
    // Shares a change of width among the columns, in the given order, each
    // taking what its limits allow; evenly when `uniform`. Returns what is left.
    double distributeWidth(double delta, const std::vector<TableColumn*>& columns, bool uniform);
    std::vector<TableColumn*> resizableColumns() const;
    void autoresizeColumns(double delta);
    void columnsDidResize();
    void finishEditing(bool giveKeyboardToTable);
    void observeEditedField(bool observe);
    std::shared_ptr<TextField> editableFieldOf(const ViewRef& cell) const;
    bool checkCell(const char* operation, long column, long row) const;

    std::weak_ptr<TableViewDataSource> m_dataSource;
    std::weak_ptr<TableViewDelegate> m_delegate;
    std::weak_ptr<ArrayController> m_contentController;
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
    bool m_needsPlacement { false }; // rows added or taken in the current group of updates
    TableViewDelegate* m_measuringDelegate { nullptr }; // while every row is measured
    IndexSet m_rowsAwaitingHeight; // added in the current group of updates, not measured yet
    uint32_t m_gridStyleMask { TableViewGrid::None };
    bool m_alternatingRows { false };
    std::shared_ptr<Color> m_backgroundColor;
    std::shared_ptr<Color> m_gridColor;
    bool m_drawsBackground { true };
    TableViewSelectionHighlightStyle m_highlightStyle { TableViewSelectionHighlightStyle::Regular };
    TableViewColumnAutoresizingStyle m_autoresizingStyle { TableViewColumnAutoresizingStyle::LastColumnOnly };
    bool m_resizingColumns { false }; // the table shares out width: no relayout per column
    bool m_sizingToColumns { false }; // the frame follows the columns: no autoresizing
    TableHeaderViewRef m_headerView;
    struct Editing {
        long row { -1 };
        long column { -1 };
        std::weak_ptr<TextField> field;
        base::Value oldValue;
    } m_editing;
    const View* m_observedClipView { nullptr };
};

} // namespace ui
