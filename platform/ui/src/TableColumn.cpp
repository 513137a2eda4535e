/*
 * Stores a column's title, width limits and visibility, and tells its table when a change affects
 * layout or appearance. Changes to a limit rerun setWidth, so the width is brought back in range
 * at once.
 */
#include "ui/TableColumn.h"

#include <algorithm>

#include "ui/TableView.h"

namespace ui {

TableColumnRef TableColumn::create(std::string identifier)
{
    return TableColumnRef(new TableColumn(std::move(identifier)));
}

void TableColumn::setTitle(std::string title)
{
    m_title = std::move(title);
    if (m_tableView)
        m_tableView->columnAppearanceDidChange();
}

void TableColumn::setWidth(double width)
{
    double old = m_width;
    // std::clamp needs ordered bounds: with a minimum of 50 and a maximum of 20 the minimum wins
    // and the width is 50.
    m_width = std::clamp(width, m_minWidth, std::max(m_minWidth, m_maxWidth));
    if (m_width != old && m_tableView)
        m_tableView->columnWidthDidChange(*this, old);
}

void TableColumn::setMinWidth(double width)
{
    m_minWidth = std::max(0.0, width);
    setWidth(m_width);
}

void TableColumn::setMaxWidth(double width)
{
    m_maxWidth = width;
    setWidth(m_width);
}

void TableColumn::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    if (m_tableView)
        m_tableView->columnAppearanceDidChange();
}

} // namespace ui
