/*
 * Hands out each new cell view already held by a TableCellViewRef.
 */
#include "ui/TableCellView.h"

namespace ui {

TableCellViewRef TableCellView::create(const Rect& frame)
{
    return TableCellViewRef(new TableCellView(frame));
}

} // namespace ui
