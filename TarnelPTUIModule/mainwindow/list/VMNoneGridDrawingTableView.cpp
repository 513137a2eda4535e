/*
 * Uses new because std::make_shared cannot reach the table's protected constructor.
 */
#include "mainwindow/list/VMNoneGridDrawingTableView.h"

std::shared_ptr<VMNoneGridDrawingTableView> VMNoneGridDrawingTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMNoneGridDrawingTableView>(new VMNoneGridDrawingTableView(frame));
}
