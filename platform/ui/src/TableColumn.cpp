#include "ui/TableColumn.h"

#include <algorithm>

namespace ui {

TableColumnRef TableColumn::create(std::string identifier)
{
    return TableColumnRef(new TableColumn(std::move(identifier)));
}

void TableColumn::setWidth(double width)
{
    m_width = std::clamp(width, m_minWidth, std::max(m_minWidth, m_maxWidth));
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

} // namespace ui
