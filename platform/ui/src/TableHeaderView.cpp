/*
 * Draws column titles for a table and turns mouse input into column resizes or header clicks.
 * Geometry comes from the table's own column rectangles, so without a table the hit tests find
 * nothing and drawing stops early. A mouse down near a resizable divider starts a resize that
 * drags then follow; elsewhere it records the pressed column, and mouse up reports a click if
 * released over that same column.
 */
#include "ui/TableHeaderView.h"

#include <cmath>

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/TableView.h"

namespace ui {

namespace {
// How far from a divider a mouse down still grabs it.
constexpr double kDividerGrabDistance = 3;
} // namespace

TableHeaderViewRef TableHeaderView::create(const Rect& frame)
{
    return TableHeaderViewRef(new TableHeaderView(frame));
}

TableHeaderView::~TableHeaderView() = default;

void TableHeaderView::setTableView(TableView* table)
{
    m_tableView = table;
    // A column index remembered from the previous table means nothing in the new one.
    m_pressedColumn = -1;
    tableDidLayOutColumns();
}

void TableHeaderView::tableDidLayOutColumns()
{
    // Width follows the table, height stays the header's own.
    if (m_tableView)
        setFrameSize(Size { m_tableView->frame().size.width, frame().size.height });
    setNeedsDisplay(true);
}

Rect TableHeaderView::headerRectOfColumn(long column) const
{
    if (!m_tableView)
        return {};
    Rect r = m_tableView->rectOfColumn(column);
    if (r.size.width <= 0)
        return {};
    return Rect(r.origin.x, 0, r.size.width, bounds().size.height);
}

long TableHeaderView::columnAtPoint(Point point) const
{
    if (!m_tableView || point.y < 0 || point.y >= bounds().size.height)
        return -1;
    // Header y values are not table ones: y is checked above, and the table is asked at 0 for the
    // column under x.
    return m_tableView->columnAtPoint(Point { point.x, 0 });
}

long TableHeaderView::columnAtEvent(const Event& event) const
{
    return columnAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
}

long TableHeaderView::resizableColumnAtPoint(Point point) const
{
    if (!m_tableView || point.y < 0 || point.y >= bounds().size.height)
        return -1;
    const auto& columns = m_tableView->tableColumns();
    for (long column = 0; column < static_cast<long>(columns.size()); ++column) {
        Rect r = headerRectOfColumn(column);
        bool userMay = columns[static_cast<size_t>(column)]->resizingMask() & TableColumnResizing::User;
        // A column ending at x 100 is grabbed from 97 to 103. When two dividers are in reach, the
        // lower column index wins.
        if (!r.isEmpty() && userMay && std::abs(point.x - r.maxX()) <= kDividerGrabDistance)
            return column;
    }
    return -1;
}

void TableHeaderView::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || !m_tableView)
        return;
    context->setFillColor(Color::controlBackgroundColor());
    context->fillRect(bounds());
    const auto& columns = m_tableView->tableColumns();
    for (long column = 0; column < static_cast<long>(columns.size()); ++column) {
        Rect r = headerRectOfColumn(column);
        if (r.isEmpty())
            continue;
        context->drawText(columns[static_cast<size_t>(column)]->title(), rectInset(r, 4, 0));
        context->setFillColor(Color::gridColor());
        context->fillRect(Rect(r.maxX(), 0, 1, r.size.height)); // the divider after the column
    }
    context->setFillColor(Color::gridColor());
    context->fillRect(Rect(0, bounds().size.height - 1, bounds().size.width, 1));
}

void TableHeaderView::mouseDown(const Event& event)
{
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    m_resize = Resize {};
    if (long column = resizableColumnAtPoint(point); column >= 0) {
        m_resize = Resize { column, point.x, m_tableView->tableColumns()[static_cast<size_t>(column)]->width() };
        return;
    }
    m_pressedColumn = columnAtEvent(event);
    if (m_tableView && m_pressedColumn >= 0)
        m_tableView->headerMouseDownInColumn(m_pressedColumn);
}

void TableHeaderView::mouseDragged(const Event& event)
{
    // Columns may have been removed since the mouse down, so the index is tested again.
    if (!m_tableView || m_resize.column < 0 || m_resize.column >= static_cast<long>(m_tableView->tableColumns().size()))
        return;
    double x = convertPointFromView(event.locationInWindow(), nullptr).x;
    // Starting at width 80 and x 100, a pointer at 130 asks for 110. Working from the start and
    // not from the last drag means that a width clamped by the column causes no drift when the
    // pointer comes back.
    m_tableView->tableColumns()[static_cast<size_t>(m_resize.column)]->setWidth(m_resize.startWidth + x - m_resize.startX);
}

void TableHeaderView::mouseUp(const Event& event)
{
    if (m_resize.column >= 0) {
        m_resize = Resize {};
        return;
    }
    // Cleared before the table is called, so that its handler finds no press pending.
    long pressed = m_pressedColumn;
    m_pressedColumn = -1;
    if (m_tableView && pressed >= 0 && columnAtEvent(event) == pressed)
        m_tableView->headerClickedColumn(pressed);
}

} // namespace ui
