#include "ui/TableRowView.h"

namespace ui {

TableRowViewRef TableRowView::create(const Rect& frame)
{
    return TableRowViewRef(new TableRowView(frame));
}

void TableRowView::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setNeedsDisplay(true);
}

} // namespace ui
