/*
 * A table view under shared ownership that turns off the standard focus ring, so the toolkit draws
 * none around it.
 */
#include "VCommonUI/VMInnerFocusRingTableView.h"

std::shared_ptr<VMInnerFocusRingTableView> VMInnerFocusRingTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInnerFocusRingTableView>(new VMInnerFocusRingTableView(frame));
}

VMInnerFocusRingTableView::VMInnerFocusRingTableView(const ui::Rect& frame)
    : ui::TableView(frame)
{
    setFocusRingType(ui::FocusRingType::None);
}
